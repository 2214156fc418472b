#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace kavrin {

/// What the command line asks for.
struct Options {
    /// Throws `std::runtime_error` with one line on a bad option.
    static Options parse(int argc, const char* const* argv);

    /// The help or the version, when that is all that was asked for.
    std::optional<std::string> answer;

    std::optional<Size> windowSize;
    std::string dataFolder;
    std::optional<std::string> server;
    std::vector<std::string> countryServices;
};

} // namespace kavrin
