#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Debug, Warning };

/// Writes one line to stderr, from any thread. Debug lines show only when ENGINE_DEBUG is set in the environment.
void logLine(LogLevel level, std::string_view line);
/// Whether debug lines show; what is only worked out for one need not be worked out otherwise.
bool showsDebugLines();

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
