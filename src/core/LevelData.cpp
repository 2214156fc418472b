#include "core/LevelData.h"

namespace kavrin {

namespace {

/// The levels go through these again and again, each round with less time. A target here is the level's own share.
constexpr std::array<LevelData, 12> kRound{{
    {40, 50, 3, 3, 6},
    {60, 70, 3, 3, 6},
    {70, 80, 4, 3, 7},
    {80, 90, 4, 3, 7},
    {100, 110, 4, 3, 8},
    {110, 120, 4, 3, 8},
    {130, 140, 5, 3, 9},
    {140, 150, 5, 3, 9},
    {160, 170, 5, 3, 10},
    {170, 180, 5, 3, 10},
    {180, 180, 6, 4, 11},
    {200, 180, 6, 4, 11},
}};
constexpr int kRoundLength = kRound.size();
constexpr int kSecondsLostPerRound = 3;

} // namespace

std::array<LevelData, kLevelCount> makeLevelTable() {
    std::array<LevelData, kLevelCount> table;
    for (int i = 0; i < kLevelCount; ++i) {
        table[i] = kRound[i % kRoundLength];
        table[i].timeLimit -= kSecondsLostPerRound * (i / kRoundLength);
        if (i > 0)
            table[i].targetScore += table[i - 1].targetScore;
    }
    return table;
}

} // namespace kavrin
