#pragma once

#include "core/PointGame.h"

namespace kavrin {

/// What the path search knows of one cell.
struct Way {
    static constexpr int kUnreached = -1;

    /// Steps from the start cell.
    int distance = kUnreached;
    /// The cell one step nearer to the start.
    PointGame previous;

    void reset() { distance = kUnreached; }
};

} // namespace kavrin
