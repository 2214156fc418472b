#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

class Texture;

/// A whole texture or one frame of a sheet, measured in points. Without a texture it draws nothing.
struct Picture {
    Ref<Texture> texture;
    /// The pixels' place, from the texture's top left; the size is the upright one, also when rotated.
    Rect region;
    /// Whether the pixels lie in the texture turned a quarter clockwise.
    bool rotated = false;
    /// The size before clear margins were trimmed.
    Size size;
    /// From the centre of the untrimmed picture to that of the pixels, y up.
    Vec2 offset;
    /// The file or frame name that it was asked for by.
    std::string name;
};

/// A picture file of the assets; a missing one is reported and gives an empty picture.
Picture pictureFile(std::string_view file);

/// A frame of the loaded sprite sheets; a missing one is reported and gives an empty picture.
Picture sheetFrame(std::string_view name);

} // namespace engine
