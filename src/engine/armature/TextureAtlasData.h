#pragma once

#include "engine/math/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One picture of an atlas.
struct TextureData {
    std::string name;
    /// Whether it lies in the atlas turned a quarter clockwise.
    bool rotated = false;
    /// Where it lies in the atlas, from the top left corner.
    Rect region;
    /// The picture before its empty margins were trimmed, if they were.
    std::optional<Rect> frame;

    Size getUprightSize() const { return rotated ? Size{region.height, region.width} : region.size(); }
};

/// The pictures packed into one image.
struct TextureAtlasData {
    std::string name;
    std::string imagePath;
    std::vector<TextureData> textures;
};

} // namespace engine
