/*
 * Reads a text description of a font line by line into a map of glyphs and a texture. The
 * constructor passes each line to `readLine`, which goes by its first word and leaves letters to
 * `readGlyph`; `field` and `number` cut out the values. A page line must come before the letters,
 * which are skipped while there is no texture to divide their coordinates by.
 */
#include "engine/text/BitmapFont.h"

#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace engine {

namespace {

/// The value of `key=value` or `key="value"` in a line.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space keeps a key from matching the end of a longer one: `x` is not found in `
    // max=5`.
    const std::string opening = fmt::format(" {}=", key);
    const std::size_t start = line.find(opening);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(start + opening.size());
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find_first_of(" \r"));
}

template <class Number = float>
Number number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    // Stays 0 if the field is missing or does not start with a number.
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

BitmapFont::BitmapFont(std::string fntFile) : file(std::move(fntFile)) {
    std::istringstream lines(files().read(file).value_or(""));
    for (std::string line; std::getline(lines, line);)
        readLine(line);
    if (glyphs.empty())
        files().reportMissing(file);
}

void BitmapFont::readLine(std::string_view line) {
    if (line.starts_with("common "))
        lineHeight = number(line, "lineHeight");
    else if (line.starts_with("page "))
        texture = textures().get(assetBeside(file, field(line, "file")));
    else if (line.starts_with("char ") && texture)
        readGlyph(line);
}

void BitmapFont::readGlyph(std::string_view line) {
    const Size page = texture->getSize();
    const float width = number(line, "width");
    const float height = number(line, "height");
    // The file measures down from the top of the line, the box upwards: yoffset 4 and height 10
    // give a box from -14 to -4.
    glyphs[number<std::uint32_t>(line, "id")] = {
        {number(line, "xoffset"), -number(line, "yoffset") - height, width, height},
        {number(line, "x") / page.width, number(line, "y") / page.height, width / page.width, height / page.height},
        number(line, "xadvance")};
}

BitmapFont::Glyph BitmapFont::getGlyph(char32_t letter) const {
    if (const auto found = glyphs.find(letter); found != glyphs.end())
        return found->second;
    // A font without any letters was already reported by the constructor.
    if (!glyphs.empty())
        files().reportMissing(fmt::format("U+{:04X} of {}", static_cast<std::uint32_t>(letter), file));
    return {};
}

} // namespace engine
