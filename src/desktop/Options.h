#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavrin {

/// A command line that does not read. Someone typed it in a terminal, and reads the one line that tells of it there.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    /// Throws `BadOption` with one line on a bad option, and `std::runtime_error` when there is no data folder.
    static Options parse(int argc, const char* const* argv);

    /// The help or the version, when that is all that was asked for.
    std::optional<std::string> answer;

    std::optional<Size> windowSize;
    std::string dataFolder;
    std::optional<std::string> server;
    std::vector<std::string> countryServices;
};

} // namespace kavrin
