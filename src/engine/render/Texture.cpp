/*
 * Reads a picture file's size from its header alone, so that a texture has its measures before any
 * pixel is decoded. The cache resolves the name, picks the JPEG or PNG reader by extension and
 * keeps the outcome under the name as given. Textures in memory take their size from their pixels
 * and gather the span of edited rows until it is taken.
 */
#include "engine/render/Texture.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"

#include <fstream>

namespace engine {

namespace {

constexpr float kPixelsPerPoint = 2;

/// The next bytes of the stream, as a number with the high byte first.
std::uint32_t readNumber(std::istream& stream, int bytes) {
    std::uint32_t value = 0;
    for (int byte = 0; byte < bytes; ++byte)
        value = value << 8 | static_cast<std::uint8_t>(stream.get());
    return value;
}

/// From the first chunk.
Size readPngSize(std::istream& stream) {
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::string opening(kOpening.size(), '\0');
    if (!stream.read(opening.data(), kOpening.size()) || opening != kOpening)
        return {};
    return {static_cast<float>(readNumber(stream, 4)), static_cast<float>(readNumber(stream, 4))};
}

/// From the segment that starts a baseline, extended or progressive frame.
Size readJpegSize(std::istream& stream) {
    constexpr std::uint32_t kOpening = 0xffd8;
    constexpr std::uint32_t kBaseline = 0xffc0;
    constexpr std::uint32_t kProgressive = 0xffc2;
    if (readNumber(stream, 2) != kOpening)
        return {};
    while (stream) {
        const std::uint32_t marker = readNumber(stream, 2);
        const std::streamsize length = readNumber(stream, 2);
        if (marker >= kBaseline && marker <= kProgressive) {
            // The skipped byte is the sample precision; the height comes before the width.
            const auto height = static_cast<float>(readNumber(stream.ignore(), 2));
            return {static_cast<float>(readNumber(stream, 2)), height};
        }
        // The length counts its own two bytes, which are already read.
        stream.ignore(length - 2);
    }
    return {};
}

/// The size that a picture file states, read without decoding it.
std::optional<Size> readPixelSize(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const Size size = path.ends_with(".jpg") ? readJpegSize(stream) : readPngSize(stream);
    // A missing or truncated file has left the stream failed by now, and a wrong opening gives an
    // empty size.
    return stream && !Rect::of(size).isEmpty() ? std::optional(size) : std::nullopt;
}

} // namespace

Texture::Texture(Image pixels)
    : size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)}, image(std::move(pixels)) {}

Image& Texture::editRows(int firstRow, int rowCount) {
    const Rows rows{firstRow, firstRow + rowCount};
    // An end of 0 means no pending edit. Otherwise one span covers both: 2 to 5 and then 10 to 12
    // give 2 to 12.
    edited = edited.end == 0 ? rows : Rows{std::min(edited.first, rows.first), std::max(edited.end, rows.end)};
    return image;
}

std::size_t Texture::getFileBytes() const {
    const Size pixels = size * kPixelsPerPoint;
    return static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * sizeof(Color);
}

Ref<Texture> TextureCache::get(std::string_view file) {
    if (const auto found = loaded.find(file); found != loaded.end())
        return found->second;

    Ref<Texture> texture;
    if (const auto pixels = readPixelSize(files().fullPath(file)))
        texture = make<Texture>(std::string(file), *pixels * (1 / kPixelsPerPoint));
    else
        files().reportMissing(file);
    // A failure is stored as well, so a missing file is reported once and not looked for again.
    loaded.emplace(file, texture);
    return texture;
}

TextureCache& textures() {
    return service<TextureCache>();
}

} // namespace engine
