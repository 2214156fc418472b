/*
 * Plays the rules without a screen, feeding them time by hand. The fixture starts a seeded game,
 * and its helpers swap in a drawn field, fire, or hold the rows at a height while frames pass.
 * Timed effects are checked just before and just after they should end, so a changed duration
 * shows up as a failure on one side.
 */
#include "arcade/egg/EggRules.h"

#include "EggSketch.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

constexpr float kFrame = 1.0f / 60;

class EggRulesTest : public testing::Test {
protected:
    // The member was built before this runs, so the rules are made again once the random numbers
    // are seeded; the balls drawn are then the same on each run.
    void SetUp() override {
        std::srand(1);
        rules = EggRules(kEggPhone);
        rules.start();
    }

    /// Shoots straight up with the next ball already at the cannon, and returns the shot's last frame.
    EggTick shoot() {
        rules.fire(0);
        // A reload needs both the shot's end and this call. Making it up front lets the reload
        // happen in the frame the shot ends.
        rules.callbackNextBall();
        EggTick tick;
        for (int frame = 0; frame < 100 && !tick.reloaded; ++frame)
            tick = rules.act(kFrame);
        EXPECT_FALSE(rules.isShooting());
        return tick;
    }

    EggField& setTarget() { return rules.getField() = targetField(rules.getBallShoot().color); }
    void placeField(float y) { rules.getField().moveBy(y - rules.getField().getY()); }

    float riseInAFrame() {
        const float before = rules.getField().getY();
        rules.act(kFrame);
        return rules.getField().getY() - before;
    }

    /// Lets time pass with the rows held clear of the rope.
    void hover(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // Done before each frame, since the rows move in act and would otherwise drift over a
            // long wait.
            placeField(400);
            rules.act(kFrame);
        }
    }

    long countDinosaurs() {
        EggField& field = rules.getField();
        return std::ranges::count_if(field.getBalls(), [&](PointGame cell) { return field.at(cell).isVibrate(); });
    }

    EggRules rules{kEggPhone};
};

} // namespace

TEST(EggScore, CountsAtLeastOneFallenBall) {
    // Points are ten for each eaten or fallen ball, with fallen counted as at least one, times the
    // multiplier, plus the extra: (3 + 2) * 10 * 2 + 50 = 150.
    const std::pair<EggScore, int> cases[] = {
        {{3, 0, 1, 0}, 40}, {{3, 1, 1, 0}, 40}, {{3, 2, 1, 0}, 50}, {{3, 2, 2, 50}, 150}};
    for (const auto& [score, points] : cases)
        EXPECT_EQ(score.getNormalBonusScore(), points);
}

TEST_F(EggRulesTest, APairStaysAndAGroupIsEatenWithWhatHangsFromIt) {
    const std::string own = std::to_string(rules.getBallShoot().color);
    // The shot flies up the middle, through the gap in the lowest row, and meets the single ball
    // of its colour. The 7s are filling and must differ from the shot. 19 balls plus the shot make
    // 20.
    rules.getField() = sketchField({"77777777", "7777" + own + "7777", "7......7"});
    const int next = rules.getBallNext().color;
    EXPECT_TRUE(shoot().landing.value().eaten.empty());
    EXPECT_EQ(rules.getField().getBalls().size(), 20u);
    EXPECT_EQ(rules.getBallShoot().color, next);

    setTarget();
    const EggLanding landing = shoot().landing.value();
    // Three drawn balls and the shot are eaten and the two 5s fall, which gives 60; the earlier
    // pair scored nothing.
    EXPECT_EQ(landing.eaten.size(), 4u);
    EXPECT_EQ(landing.fallen.size(), 2u);
    EXPECT_EQ(rules.getScore(), 60);
}

TEST_F(EggRulesTest, AShotThatEmptiesTheCeilingRowBringsFreshRows) {
    const std::string pair(2, static_cast<char>('0' + rules.getBallShoot().color));
    rules.getField() = sketchField({"..." + pair + "...", "........."});
    shoot();
    EXPECT_EQ(rules.getScore(), 40);
    // With the ceiling row bare both rows are replaced by full ones, nine and eight balls.
    EXPECT_EQ(rules.getField().getBalls().size(), 17u);
}

TEST_F(EggRulesTest, TheReloadWaitsForBothTheShotAndTheNextBall) {
    placeField(2000);
    EXPECT_FALSE(shoot().landing) << "lost above the screen";

    rules.fire(0);
    // The shot is over within this second, yet the cannon stays empty because the next ball has
    // not reported in.
    hover(1);
    EXPECT_TRUE(rules.isShooting());
    EXPECT_FALSE(rules.getBallShoot().visible);
    EXPECT_TRUE(rules.callbackNextBall());
    EXPECT_FALSE(rules.isShooting());
    EXPECT_TRUE(rules.getBallShoot().visible);
}

TEST_F(EggRulesTest, RowsSinkSlowlyCatchUpFromAfarAndRiseWhenPushedBack) {
    EXPECT_NEAR(riseInAFrame(), -0.1408, 0.001);

    placeField(kEggPhone.loadedPlace.y + 640);
    riseInAFrame();
    EXPECT_NEAR(riseInAFrame(), -10, 0.01);
    // Far rows come down by 10 a frame and drop back to the slow pace about 320 above the cannon.
    while (riseInAFrame() < -1) {
    }
    EXPECT_NEAR(rules.getField().getY(), kEggPhone.loadedPlace.y + 320, 5);

    // The badge sits on a ball the shot will eat. The rows then rise for five seconds, so they
    // still climb after 4.9 and sink again after 5.1.
    setTarget().at({3, 1}).badge = EggBonus::PushBack;
    EXPECT_EQ(shoot().landing.value().score.multiplier, 1);
    hover(4.9f);
    EXPECT_NEAR(riseInAFrame(), 1.28, 0.001);
    hover(0.2f);
    EXPECT_LT(riseInAFrame(), 0);
}

TEST_F(EggRulesTest, AMultiplierCountsAtOnceAndForSeventeenSeconds) {
    setTarget().at({3, 1}).badge = EggBonus::Triple;
    shoot();
    EXPECT_EQ(rules.getScore(), 180);
    hover(16.9f);
    EXPECT_EQ(rules.getBonusEffect().getMul(), 3);
    hover(0.2f);
    EXPECT_EQ(rules.getBonusEffect().getMul(), 1);
}

TEST_F(EggRulesTest, ADinosaurWobblesForAWhileEvenIfTheRowsShift) {
    hover(24.9f);
    EXPECT_EQ(countDinosaurs(), 0);
    hover(0.2f);
    // This moves the balls up one row index. The wobble has to go with its ball, not stay with the
    // cell.
    rules.getField().addLowestRow();
    hover(3.3f);
    EXPECT_EQ(countDinosaurs(), 1);
    hover(0.3f);
    EXPECT_EQ(countDinosaurs(), 0);
}

TEST_F(EggRulesTest, ADinosaursBadgeWaitsForABareFieldAndThenTravelsThere) {
    setTarget().at({3, 1}).wobbleTime = 3;
    // A badge in the ceiling corner survives the shot, so the field is not bare and the bonus
    // earned must wait. The 110 points are 60 for the balls and 50 for the dinosaur.
    rules.getField().at({0, 3}).badge = EggBonus::Double;
    shoot();
    EXPECT_EQ(rules.getScore(), 110);
    EXPECT_FALSE(rules.getBallNext().badge);

    // The new field has no badge, so the waiting one goes to the next ball, then to the cannon,
    // and lands with the shot after that.
    setTarget();
    shoot();
    const auto badge = rules.getBallNext().badge;
    ASSERT_TRUE(badge);
    shoot();
    EXPECT_EQ(rules.getBallShoot().badge, badge);

    rules.getField() = sketchField({"........."});
    shoot();
    EXPECT_EQ(rules.getField().at({4, 0}).badge, badge);
    EXPECT_FALSE(rules.getBallShoot().badge || rules.getBallNext().badge);
}

TEST_F(EggRulesTest, EveryBirdThatEscapesAddsAColourUpToEight) {
    for (int colors = 4; colors <= 8; ++colors) {
        ASSERT_TRUE(rules.makeGenBall());
        hover(8);
        EXPECT_EQ(rules.getColors(), colors);
    }
    EXPECT_FALSE(rules.makeGenBall());
    EXPECT_NEAR(riseInAFrame(), -0.0768, 0.001);
}

TEST(EggBird, FliesFasterAfterEachLossAndAtItsFirstTurn) {
    Bird bird(kEggPhone);
    // Measures one frame's travel as a share of the 480 wide view. Calling it also moves the bird
    // on, which is how the loop below flies it to its turn.
    const auto speed = [&] {
        const Vec2 before = bird.getPosition();
        bird.act(kFrame);
        return (bird.getPosition() - before).length() / 480;
    };
    const std::pair<float, float> flights[] = {
        {0.0073f, 0.0096f}, {0.0096f, 0.0119f}, {0.0119f, 0.0132f}, {0.0132f, 0.0152f}, {0.0152f, 0.0172f}};
    for (const auto& [atLaunch, afterTurn] : flights) {
        bird.launch(45);
        // The loss does not change the flight under way; it makes the next launch one step faster.
        // The turn adds a step too, so each flight's second speed is the next one's first.
        bird.loseBall();
        EXPECT_NEAR(speed(), atLaunch, 1e-5);
        while (bird.isFacingRight())
            speed();
        EXPECT_NEAR(speed(), afterTurn, 1e-5);
    }

    bird.launch(0);
    while (!bird.act(kFrame)) {
    }
    bird.launch(0);
    EXPECT_NEAR(speed(), 0.0073, 1e-5) << "an escape starts the count again";
}

TEST_F(EggRulesTest, SevenBlinksAtTheRopeEndTheGameUnlessTheRowsRise) {
    placeField(kEggPhone.ropeY);
    // A step of 0.21 seconds is just long enough for one blink. Odd blinks darken the row, even
    // ones light it.
    EXPECT_TRUE(rules.act(0.21f).dangerBegan);
    for (int blink = 2; blink <= 5; ++blink) {
        rules.act(0.21f);
        EXPECT_EQ(rules.getDangerLine().isRowLit(), blink % 2 == 0);
    }
    hover(0.1f);
    EXPECT_TRUE(rules.getDangerLine().isRowLit());

    placeField(kEggPhone.ropeY);
    // Six blinks without an end show that the count began again after the rows rose. The remains
    // are 16 full rows: 8 * 9 + 8 * 8 = 136.
    for (int blink = 1; blink <= 6; ++blink)
        EXPECT_FALSE(rules.act(0.21f).ended);
    EXPECT_EQ(rules.act(0.21f).remains.size(), 136u);
    EXPECT_EQ(rules.getState(), EggState::Over);
    EXPECT_FALSE(rules.makeGenBall());
}
