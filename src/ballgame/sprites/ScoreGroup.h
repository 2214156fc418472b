#pragma once

#include "core/Namespace.h"
#include "engine/scene/Node.h"

namespace kavrin {

/// A number as a row of digit pictures, which take the group's tint.
class ScoreGroup : public Node {
public:
    ScoreGroup(int value, int digits);

    /// Without its sign, and capped at the digit count.
    void setMoney(int value);

private:
    int digits;
};

} // namespace kavrin
