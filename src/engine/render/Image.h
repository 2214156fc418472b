#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Image filled(int width, int height, Color color);
    /// Decodes a picture file, with straight alpha.
    static std::optional<Image> load(const std::string& path);
    bool savePng(const std::string& path) const;
    /// The next mipmap: each side halved, rounded down but at least one pixel.
    Image halved() const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
