#include "engine/render/Texture.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"

#include <fstream>

namespace engine {

namespace {

constexpr float kPixelsPerPoint = 2;

/// The pixel size that a PNG file states in its first chunk.
std::optional<Size> readPngSize(const std::string& path) {
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::string header(kOpening.size() + 8, '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(header.data(), static_cast<std::streamsize>(header.size())) || !header.starts_with(kOpening))
        return std::nullopt;

    const auto number = [&header](std::size_t at) {
        float value = 0;
        for (const char byte : header.substr(at, 4))
            value = value * 256 + static_cast<float>(static_cast<unsigned char>(byte));
        return value;
    };
    const Size size{number(kOpening.size()), number(kOpening.size() + 4)};
    return Rect::of(size).isEmpty() ? std::nullopt : std::optional(size);
}

/// Other formats are rare enough to be decoded for their size.
std::optional<Size> readPixelSize(const std::string& path) {
    if (path.ends_with(".png"))
        return readPngSize(path);
    if (const auto image = Image::load(path))
        return Size{static_cast<float>(image->width), static_cast<float>(image->height)};
    return std::nullopt;
}

} // namespace

Texture::Texture(Image pixels)
    : size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)}, image(std::move(pixels)) {}

Image& Texture::editRows(int firstRow, int rowCount) {
    const Rows rows{firstRow, firstRow + rowCount};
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
    loaded.emplace(file, texture);
    return texture;
}

TextureCache& textures() {
    return service<TextureCache>();
}

} // namespace engine
