/*
 * Each test runs actions on one node of the shared stage, moves time on by hand with `tick`, and
 * reads the node's state or the log. Callbacks append a letter to the log, so its text shows which
 * steps ran, how often and in what order.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Actions : public testing::Test {
protected:
    Action note(char letter) {
        return call([this, letter] { log += letter; });
    }

    Ref<Node> node = stage().getRoot().add();
    std::string log;
};

TEST_F(Actions, MovesAddUpAndFollowAShift) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveBy(1, {0, 40}));
    stage().tick(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{50, 20}));
    // Both moves are half done here. Each adds only its change since the last frame, so after the
    // reset the second half gives {50, 20} again, not {100, 40}.
    node->setPosition(0, 0);
    stage().tick(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{50, 20}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, EachChangeGoesOnFromThePresentState) {
    node->setOpacity(100);
    node->setScale(2);
    node->setRotation(350);
    // Halfway, scale goes from 2 towards 2 * 3 = 6 and stands at 4. Rotation takes the short way
    // from 350 to 370, so it reads 360. The tilt of 60 degrees halves the x axis: 4 * cos 60 = 2.
    node->runAction(spawn(fadeOut(1), scaleBy(1, 3), rotateTo(1, 10), tintTo(1, {55, 55, 55}), tiltTo(1, {0, 120}),
                          bezierTo(1, {0, 80}, {80, 80}, {80, 0})));
    stage().tick(0.5f);
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_EQ(node->getScale(), 4);
    EXPECT_EQ(node->getRotation(), 360);
    EXPECT_EQ(node->getColor(), (Color{155, 155, 155}));
    EXPECT_NEAR(node->getTransform().xAxis.x, 2, 1e-4);
    EXPECT_EQ(node->getPosition(), (Vec2{40, 60}));
}

TEST_F(Actions, EasingsPassThroughTheirCurveAndEndExactly) {
    const Action move = moveTo(1, {100, 0});
    // Halfway values are 100 times the curve at 0.5, such as 0.5 squared = 0.25 for `easeIn`. The
    // back curves leave the range from 0 to 100, yet must still end on exactly 100.
    const std::pair<Action, float> cases[] = {
        {easeIn(move, 2), 25},
        {easeOut(move, 2), 70.71f},
        {sineIn(move), 29.29f},
        {sineOut(move), 70.71f},
        {sineInOut(move), 50},
        {exponentialIn(move), 3.125f},
        {exponentialOut(move), 96.88f},
        {backIn(move), -8.77f},
        {backOut(move), 108.77f},
        {bounceOut(move), 76.56f},
        {backOut(spawn(move, hide())), 108.77f},
    };
    for (const auto& [action, halfWay] : cases) {
        node->setPosition(0, 0);
        node->runAction(action);
        stage().tick(0.5f);
        EXPECT_NEAR(node->getPositionX(), halfWay, 0.01f);
        stage().tick(0.6f);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, ALongFrameFinishesEveryStepItPassesOnce) {
    // The steps up to 'c' end at 0.3 s, within the first tick, and x is 5 + 3 * 1 = 8. The delay
    // then holds 'd' back until 1.3 s.
    node->runAction(sequence(note('a'), moveBy(0, {5, 0}), repeat(sequence(moveBy(0.1f, {1, 0}), note('b')), 3),
                             spawn(note('c'), delay(1)), note('d')));
    stage().tick(0.5f);
    stage().tick(0.5f);
    EXPECT_EQ(log, "abbbc");
    EXPECT_EQ(node->getPositionX(), 8);
    stage().tick(10);
    EXPECT_EQ(log, "abbbcd");
}

TEST_F(Actions, ACallbackMayStopStartOrRemove) {
    node->runAction(sequence(call([this] {
                                 node->stopAllActions();
                                 // Started from inside a callback, this sequence first runs on the
                                 // next tick, so the log is still empty after the first one.
                                 node->runAction(sequence(note('a'), removeSelf(), note('!')));
                             }),
                             note('!')));
    node->runAction(note('!'));
    stage().tick(1);
    EXPECT_EQ(log, "");

    // The fixture gives up its own reference, so that only the scene keeps the node alive and
    // `removeSelf` destroys it in mid-sequence.
    const std::weak_ptr<Node> watched = std::exchange(node, nullptr);
    stage().tick(1);
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, TimePassesOnlyInTheSceneAndRemovalStopsTheSubtree) {
    const auto parent = make<Node>();
    const auto child = parent->add();
    // An endless repeat of an instant action runs once a tick instead of looping forever within
    // one.
    child->runAction(forever(note('a')));
    child->schedule("beat", 0.5f, [this] { log += 'b'; });
    stage().tick(1);
    EXPECT_EQ(log, "");

    node->addChild(parent);
    stage().tick(1);
    EXPECT_EQ(log, "abb");

    parent->removeFromParent();
    node->addChild(parent);
    stage().tick(1);
    EXPECT_EQ(log, "abb");
}

TEST_F(Actions, ANameOrKeyReplacesOnlyItsOwn) {
    node->runAction(note('a'));
    node->runNamedAction("one", note('!'));
    node->runNamedAction("one", note('b'));
    // Actions and schedules keep separate names: this "one" leaves the action "one" alone, and
    // `stopAllActions` leaves the schedule running, hence the second 'c'.
    node->schedule("one", 0, [this] { log += '!'; });
    node->schedule("one", 0, [this] { log += 'c'; });
    stage().tick(1);
    node->stopAllActions();
    stage().tick(1);
    EXPECT_EQ(log, "abcc");
}

} // namespace
