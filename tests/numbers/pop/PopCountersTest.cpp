/*
 * Steps the two counters of the pop game frame by frame: a meter that turns points into bombs, and
 * a shown score that runs after the real one.
 */
#include "numbers/pop/BombMeter.h"
#include "numbers/pop/RunningScore.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

int bombsEarned(BombMeter& meter, int maxNum, int frames) {
    int bombs = 0;
    while (frames-- > 0)
        bombs += meter.step(maxNum) ? 1 : 0;
    return bombs;
}

TEST(BombMeter, ClimbsToThePointsThenDrainsToEmpty) {
    BombMeter meter;
    meter.addPoints(30);
    bombsEarned(meter, 4, 10);
    EXPECT_FLOAT_EQ(meter.getPercent(), 12.5f);
    // The checks build on one another: the meter goes on from 12.5, and these 310 frames hold the
    // rest of the climb and part of the drain.
    bombsEarned(meter, 4, 10 + 300);
    EXPECT_NEAR(meter.getPercent(), 20, 0.01);
    bombsEarned(meter, 4, 2000);
    EXPECT_EQ(meter.getPercent(), 0);
}

TEST(BombMeter, FillingItEarnsOneBombAndStartsOver) {
    // 125 points fill the meter at maxNum 4 but not at 5, and 900 still earn a single bomb.
    const struct { int points, maxNum, bombs; } cases[] = {{110, 4, 0}, {125, 4, 1}, {125, 5, 0}, {900, 4, 1}};
    for (const auto& c : cases) {
        BombMeter meter;
        meter.addPoints(c.points);
        EXPECT_EQ(bombsEarned(meter, c.maxNum, 500), c.bombs) << c.points;
        EXPECT_EQ(meter.getPercent() < 1, c.bombs > 0) << c.points;
    }
}

TEST(RunningScore, CatchesUpInAboutTenFramesAndNeverPassesTheScore) {
    RunningScore score(100);
    // The same score runs through all four, so each must catch up fully before the next.
    for (const int points : {1, 7, 33, 1234}) {
        score.add(points);
        score.step();
        EXPECT_LT(score.getShown(), score.get());
        for (int frame = 0; frame < 10; ++frame) {
            score.step();
            EXPECT_LE(score.getShown(), score.get());
        }
        EXPECT_EQ(score.getShown(), score.get());
    }
}

} // namespace
} // namespace kavrin
