#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// What the settings file holds: flags, numbers and texts by key.
using SettingsValue = std::variant<bool, double, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

/// Whether a stored number lies within the range of T.
template <class T>
bool fitsIn(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

} // namespace engine
