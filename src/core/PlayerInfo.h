#pragma once

#include <string>

namespace kavrin {

/// One side of a battle.
struct PlayerInfo {
    int wins = 0;
    int losses = 0;
    int tickets = 0;
    /// The points of the running race.
    int battleScore = 0;
    /// Races won since this opponent was met.
    int roundWins = 0;
    std::string name = "Guest";

    /// The share of battles won, in whole percent.
    int getRateWin() const;
    /// The picture of the rank that this share earns.
    std::string getAvatar() const;
};

} // namespace kavrin
