#pragma once

#include "engine/storage/SettingsValues.h"

#include <optional>
#include <string>

namespace engine {

/// The values of a settings file, or nothing when it is not an object. A member whose key or value does not read, such
/// as a number that no double holds, or a text that is not UTF-8 (bytes that are not, a lone half of a surrogate
/// pair), is left out and the others are kept; `damaged` tells that the file is not all JSON then. Touches no file.
std::optional<SettingsValues> readSettings(const std::string& json, bool& damaged);

} // namespace engine
