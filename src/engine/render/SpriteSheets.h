#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

class PropertyList;

/// The frames of the loaded sprite sheets, by name.
class SpriteSheets {
public:
    /// Adds the frames of a sheet. Each is on the picture that its "page" names, or else on the ".png" beside the
    /// sheet. Names already taken stay as they are.
    void load(std::string_view plistFile);
    /// A missing frame is reported and gives an empty picture.
    Picture get(std::string_view name) const;

private:
    std::map<std::string, Picture, std::less<>> frames;
};

SpriteSheets& spriteSheets();

/// The frames of a sheet in any of the formats 0 to 3, still without their texture; none for another format.
std::optional<std::vector<Picture>> readSheetFrames(const PropertyList& sheet);

} // namespace engine
