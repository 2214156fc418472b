#pragma once

#include "core/Namespace.h"

#include <string>
#include <string_view>

/// How the view compares with the pictures that the game ships.
namespace kavrin::ScreenUtils {

/// The path of a picture file. There is one set of pictures, drawn for 480 by 800, and it serves every view.
std::string fileFull(std::string_view name);

/// The view's size as a share of 1536 by 2048, for which the nominal font sizes are meant.
float defaultScale();

} // namespace kavrin::ScreenUtils
