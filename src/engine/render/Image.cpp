/*
 * Reads, shrinks and writes RGBA pictures, with SDL_image for the files. Pixels are handled as
 * they stand: halved gives true means only if the caller has premultiplied them, and savePng
 * writes whatever alpha they have.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Color);

/// A pixel's four channels, 16 bits apart, so that one addition sums them all.
std::uint64_t spread(Color pixel) {
    // The shift puts the second and fourth bytes into the upper half: 0x44332211 becomes
    // 0x0044002200330011.
    const std::uint64_t bits = std::bit_cast<std::uint32_t>(pixel);
    return (bits | bits << 24) & 0x00ff'00ff'00ff'00ff;
}

Color meanOf(Color first, Color second, Color third, Color fourth) {
    // Adding 2 before the division by four rounds to nearest: 10, 10, 11, 11 sum to 44 and give
    // 11. A channel reaches at most 4 * 255 + 2 = 1022, so none runs into the next, and the mask
    // clears the bits shifted in from the neighbour.
    const std::uint64_t sum = spread(first) + spread(second) + spread(third) + spread(fourth) + spread({2, 2, 2, 2});
    const std::uint64_t mean = sum >> 2 & spread(kWhite);
    return std::bit_cast<Color>(static_cast<std::uint32_t>(mean | mean >> 24));
}

} // namespace

Image Image::filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::load(const std::string& path) {
    // Left to the first load, this would be a race between threads.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    // RGBA32 means this byte order in memory on any machine, as Color and GL_RGBA expect. A failed
    // conversion leaves no surface and ends like a failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

Image Image::halved() const {
    Image half = filled(std::max(width / 2, 1), std::max(height / 2, 1), {});
    // On a side of one pixel the step is zero, so the same pixel counts twice and nothing beyond
    // it is read. An odd last column or row is left out: five pixels give two, from the first
    // four.
    const int across = width > 1 ? 1 : 0;
    const int down = height > 1 ? width : 0;
    Color* target = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const Color* source = &pixels[static_cast<std::size_t>(y) * 2 * width];
        for (int x = 0; x < half.width; ++x, source += 2 * across)
            *target++ = meanOf(source[0], source[across], source[down], source[down + across]);
    }
    return half;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             8 * kPixelBytes, width * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
