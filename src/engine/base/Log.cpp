#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void logLine(LogLevel level, std::string_view line) {
    static const bool showDebug = std::getenv("ENGINE_DEBUG") != nullptr;
    if (level != LogLevel::Debug || showDebug)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
