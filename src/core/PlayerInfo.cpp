/*
 * Rates a player by the share of battles won, taken as 0 before the first battle.
 */
#include "core/PlayerInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kavrin {

namespace {

constexpr long kHighestRank = 10;

float shareWon(const PlayerInfo& player) {
    const int battles = player.wins + player.losses;
    return battles == 0 ? 0 : static_cast<float>(player.wins) / static_cast<float>(battles);
}

} // namespace

// Cuts the fraction off: 2 wins and 1 loss give 66.
int PlayerInfo::getRateWin() const {
    return static_cast<int>(shareWon(*this) * 100);
}

// Rounds to the nearest rank, but never below 1: 1 win in 4 battles is 2.5 and gives rank_3.png.
std::string PlayerInfo::getAvatar() const {
    return fmt::format("rank_{}.png", std::clamp(std::lround(shareWon(*this) * kHighestRank), 1L, kHighestRank));
}

} // namespace kavrin
