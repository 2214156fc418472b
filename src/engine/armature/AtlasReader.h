#pragma once

#include "engine/armature/TextureAtlasData.h"

#include <string_view>

namespace engine {

// The two spellings of an atlas (docs/skeletons.md). `scale` is the number of the file's units in a point. A text that
// cannot be used gives a log line and nothing.

std::optional<TextureAtlasData> readAtlasXml(std::string_view text, float scale = 1);
std::optional<TextureAtlasData> readAtlasText(std::string_view text, float scale = 1);

} // namespace engine
