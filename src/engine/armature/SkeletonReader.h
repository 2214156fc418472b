#pragma once

#include "engine/armature/SkeletonData.h"

namespace engine {

// The two spellings of a skeleton (docs/skeletons.md). Lengths are multiplied by `scale`. A text that cannot be used
// gives a log line and nothing. Safe on any thread.

std::optional<SkeletonData> readSkeletonXml(std::string_view text, float scale = 1);
std::optional<SkeletonData> readSkeletonJson(std::string_view text, float scale = 1);

} // namespace engine
