#pragma once

#include "core/Namespace.h"
#include "engine/armature/TextureAtlasData.h"

#include <string_view>

namespace kavrin::PlistDataParser {

/// A property-list sprite sheet as atlas data, without a name or an image. A sheet that cannot be read is reported
/// and has no pictures.
TextureAtlasData parseTextureAtlasFile(std::string_view path);

} // namespace kavrin::PlistDataParser
