/*
 * Runs a countdown through simulated frames and an adjustable wall clock, and counts its callbacks
 * in timeOuts.
 */
#include "ballgame/battle/ClockCountDown.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Stage.h"
#include "support/Player.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

class ClockCountDownTest : public testing::Test {
protected:
    ClockCountDownTest() {
        clock->setCallback([this] { ++timeOuts; });
    }

    Player player;
    Ref<ClockCountDown> clock = stage().getRoot().add<ClockCountDown>();
    int timeOuts = 0;
};

// The second pass shows that setTime() can start the same clock again. Sounds add up over both
// passes, hence 10 times the race number.
TEST_F(ClockCountDownTest, TicksThroughTheLastTenSecondsAndTimesOutOnce) {
    for (const int race : {1, 2}) {
        clock->setTime(13);
        EXPECT_TRUE(player.showsText("13"));
        player.wait(13.4f);
        EXPECT_EQ(timeOuts, race - 1);
        player.wait(4);
        EXPECT_EQ(timeOuts, race);
        EXPECT_EQ(player.countSounds("TimeCountDown"), 10 * race);
        EXPECT_FALSE(clock->isVisible());
    }
}

// A paused clock gives -1. 130 less 125.45 leaves 4.55, given as 5, and another 0.1 leaves 4.45,
// given as 4.
TEST_F(ClockCountDownTest, FollowsTheWallClockThroughPausesAndLostFrames) {
    clock->setTime(130);
    clock->setPause(true);
    EXPECT_EQ(clock->getTime(), -1);
    wallClock().advance(125.45);
    clock->setPause(false);
    EXPECT_EQ(clock->getTime(), 5);
    wallClock().advance(0.1);
    EXPECT_EQ(clock->getTime(), 4);

    wallClock().advance(3600);
    player.wait(1.1f);
    EXPECT_EQ(timeOuts, 1);
}

} // namespace
