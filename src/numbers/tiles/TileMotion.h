#pragma once

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

/// The small random movements that the tiles of all three number puzzles make.
namespace kavrin::TileMotion {

/// The side of the square in which the tiles of a lost game tremble.
inline constexpr float kTrembleSpread = 5;

/// A point of the square of that side around the origin.
inline Vec2 randomOffset(float spread) {
    return Vec2{0.5f - GameUtility::getRandom(), 0.5f - GameUtility::getRandom()} * spread;
}

/// How long one twitch of the trembling takes.
inline float drawTrembleTime() {
    constexpr float kShortest = 0.02f;
    constexpr float kRange = 0.08f;
    return kShortest + kRange * GameUtility::getRandom();
}

/// Starts after a short random wait, so that a board fills unevenly.
inline Action growTo(float fullScale) {
    constexpr float kLongestWait = 0.3f;
    constexpr float kGrowTime = 0.5f;
    return sequence(delay(kLongestWait * GameUtility::getRandom()), exponentialOut(scaleTo(kGrowTime, fullScale)));
}

} // namespace kavrin::TileMotion
