#pragma once

#include "engine/storage/SettingsValues.h"

#include <optional>
#include <string>

namespace engine {

/// The values of a settings file, or nothing when it does not begin as an object. A member whose key or value does not
/// read, such as a number that no double holds, or a text that is not UTF-8 (bytes that are not, a lone half of a
/// surrogate pair), is left out and the others are kept; so is a value that is no flag, number or text, and all but the
/// last of a key given twice. A file cut short, or damaged from some point on, gives every whole member before that
/// point: one followed by its comma or the closing brace. `damaged` tells that anything in the file was left out.
/// Touches no file.
std::optional<SettingsValues> readSettings(const std::string& json, bool& damaged);

} // namespace engine
