#pragma once

#include "app/Application.h"

#include <optional>

namespace kavrin {

/// The application that loading the library makes, for whoever owns the surface to launch. Resetting it ends the run.
std::optional<Application>& hostedApplication();

} // namespace kavrin
