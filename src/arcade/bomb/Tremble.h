#pragma once

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

/// The shudder of an explosion: quick jumps to within `reach` of a place, the last of them onto it.
inline Action tremble(Vec2 rest, float reach) {
    constexpr int kJumps = 8;
    constexpr float kJumpTime = 0.05f;
    const auto offset = [reach] { return reach - 2 * reach * GameUtility::getRandom(); };

    std::vector<Action> jumps;
    for (int jump = 1; jump < kJumps; ++jump)
        jumps.push_back(moveTo(kJumpTime, rest + Vec2{offset(), offset()}));
    jumps.push_back(moveTo(kJumpTime, rest));
    return sequence(std::move(jumps));
}

} // namespace kavrin
