#pragma once

#include "engine/armature/SkeletonData.h"

namespace engine {

// The two spellings of a skeleton (docs/skeletons.md). Lengths are multiplied by `scale`. A text that cannot be used
// gives a log line and nothing. Safe on any thread.

std::optional<SkeletonData> readSkeletonXml(std::string_view text, float scale = 1);
std::optional<SkeletonData> readSkeletonJson(std::string_view text, float scale = 1);

/// Reads a file's text as JSON or as XML, by the file's extension.
inline std::optional<SkeletonData> readSkeletonFile(std::string_view path, std::string_view text) {
    return path.ends_with(".json") ? readSkeletonJson(text) : readSkeletonXml(text);
}

} // namespace engine
