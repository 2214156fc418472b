/*
 * Checks how many points a removed line of balls scores on the classic board, the large board and
 * the boards of level mode.
 */
#include "ballgame/board/EatScore.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

TEST(EatScore, ClassicAndLargeBoard) {
    int balls = 4;
    // Starts at 4 balls, which score 0; 14 score 140, and 15 and 16 both score 200.
    for (const int points : {0, 5, 12, 21, 32, 45, 60, 77, 96, 117, 140, 200, 200}) {
        EXPECT_EQ(classicEatScore(balls), points) << balls;
        EXPECT_EQ(largeBoardEatScore(balls + 1), points) << balls + 1;
        ++balls;
    }
}

TEST(EatScore, LevelsGrowWithEveryExtraBall) {
    const int table[4][7] = {{3, 5, 9, 17, 33, 66, 139},
                             {4, 7, 12, 22, 42, 84, 177},
                             {5, 8, 14, 26, 50, 100, 210},
                             {6, 10, 17, 31, 59, 118, 248}};
    // The first column is both the line length and the score of a bare line.
    for (const auto& row : table) {
        const int lineLength = row[0];
        EXPECT_EQ(levelEatScore(lineLength - 1, lineLength), 0);
        for (int extra = 0; extra < 7; ++extra)
            EXPECT_EQ(levelEatScore(lineLength + extra, lineLength), row[extra]) << lineLength << " + " << extra;
    }
    EXPECT_GT(levelEatScore(41, 6), levelEatScore(20, 6)) << "a full star of the largest board does not overflow";
}

} // namespace
} // namespace kavrin
