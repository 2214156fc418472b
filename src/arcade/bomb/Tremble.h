#pragma once

#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"

namespace kavrin {

/// The shudder of an explosion: quick jumps to within `reach` of a place, the last of them onto it. Under a `Hush` it
/// draws the same numbers, so that what is dealt after it stays the same, and holds still.
inline Action tremble(Vec2 rest, float reach) {
    constexpr int kJumps = 8;
    constexpr float kJumpTime = 0.05f;
    const auto offset = [reach] { return reach - 2 * reach * GameUtility::getRandom(); };

    std::vector<Action> jumps;
    for (int jump = 1; jump < kJumps; ++jump)
        jumps.push_back(moveTo(kJumpTime, rest + Vec2{offset(), offset()}));
    if (Hush::isOn())
        return delay(0);
    jumps.push_back(moveTo(kJumpTime, rest));
    return sequence(std::move(jumps));
}

} // namespace kavrin
