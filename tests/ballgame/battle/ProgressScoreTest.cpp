/*
 * Feeds points to a ProgressScore and watches its two bars, the marker and the blinking over
 * simulated time. score() raises the side's total in the game before it tells the bar, as a real
 * removal has both change together. The picture follows with a delay, so the checks on lengths
 * come after waits.
 */
#include "ballgame/battle/ProgressScore.h"

#include "engine/scene/Stage.h"
#include "skeleton/ArmatureNode.h"
#include "support/Player.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

class ProgressScoreTest : public testing::Test {
protected:
    ProgressScoreTest() { bar->setMaxScore(120); }

    void score(BattleSide side, int points) {
        BattleRules::playerOf(side).battleScore += points;
        bar->addScore(side, points);
    }
    // Takes the first ArmatureNode among the bar's children as the marker, so there must be one.
    const Node& marker() const {
        return **std::ranges::find_if(bar->getChildren(),
                                      [](const auto& child) { return dynamic_cast<ArmatureNode*>(child.get()); });
    }
    // True comes back at the first dimmed frame, while false takes the full 0.3 seconds.
    bool blinks(BattleSide side) {
        return player.waitUntil([&] { return bar->getBar(side).getOpacity() < 255; }, 0.3f);
    }

    Player player;
    Ref<ProgressScore> bar = stage().getRoot().add<ProgressScore>();
};

// 12 of 120 points make 10 percent, and a tip that starts at -192 is then at -0.9 * 192. At 12 to
// 12 nobody leads and the marker hides. The computer's 60 points bring its tip halfway in from the
// other end, to 0.5 * 192.
TEST_F(ProgressScoreTest, TheMarkerFollowsTheTipOfTheLeadersBar) {
    score(BattleSide::Player, 12);
    player.wait(0.9f);
    EXPECT_EQ(bar->getBar(BattleSide::Player).getPercent(), 0);
    player.wait(3);
    EXPECT_FLOAT_EQ(bar->getBar(BattleSide::Player).getPercent(), 10);
    EXPECT_TRUE(player.showsText("12"));
    EXPECT_NEAR(marker().getPositionX(), -0.9f * 192, 0.01f);

    score(BattleSide::Computer, 12);
    EXPECT_FALSE(marker().isVisible());

    // The lead changes twice while the marker is on its way.
    score(BattleSide::Player, 5);
    player.wait(0.1f);
    score(BattleSide::Computer, 48);
    player.wait(1.5f);
    EXPECT_NEAR(marker().getPositionX(), 0.5f * 192, 0.01f);
}

// A lead alone does not blink; showEffect() switches that on, and at 5 to 21 it passes to the
// computer. newGame() must also drop the 21 points that have not reached the bar yet.
TEST_F(ProgressScoreTest, OnlyTheLeaderBlinksAndANewGameForgetsAll) {
    score(BattleSide::Player, 5);
    EXPECT_FALSE(blinks(BattleSide::Player));
    bar->showEffect();
    EXPECT_TRUE(blinks(BattleSide::Player));
    score(BattleSide::Computer, 21);
    EXPECT_FALSE(blinks(BattleSide::Player));
    EXPECT_TRUE(blinks(BattleSide::Computer));

    bar->newGame();
    EXPECT_FALSE(blinks(BattleSide::Computer));
    player.wait(2);
    EXPECT_EQ(bar->getBar(BattleSide::Computer).getPercent(), 0);
    EXPECT_FALSE(player.showsText("21"));
}

} // namespace
