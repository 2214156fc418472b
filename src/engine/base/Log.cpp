/*
 * Writes each line to stderr and drops debug lines unless the environment asks for them.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

bool showsDebugLines() {
    // Looked up once, so a later change to the environment has no effect.
    static const bool showDebug = std::getenv("ENGINE_DEBUG") != nullptr;
    return showDebug;
}

void logLine(LogLevel level, std::string_view line) {
    // The precision bounds the output, since a view need not end in a zero byte.
    if (level != LogLevel::Debug || showsDebugLines())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
