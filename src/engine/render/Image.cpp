#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Color);

} // namespace

Image Image::filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::load(const std::string& path) {
    // Left to the first load, this would be a race between threads.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             8 * kPixelBytes, width * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
