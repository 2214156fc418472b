#pragma once

#include "core/PointGame.h"

namespace kavrin {

/// A ball's cell and the cell it goes to, each as (column, row).
struct BattleMove {
    PointGame moveFrom;
    PointGame moveTo;

    bool operator==(const BattleMove&) const = default;
};

} // namespace kavrin
