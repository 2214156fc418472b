/*
 * Checks how a node places its children, how the stage fits a design to a frame, and when the
 * stage counts as at rest.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Node, AChildCountsFromItsParentsCornerAndTurnsClockwiseWithIt) {
    const auto parent = make<Node>();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(kCentre);
    parent->setPosition(200, 300);
    const auto child = parent->add();
    // The corner lies half the size from the anchor: 200 - 50 and 300 - 20.
    EXPECT_EQ(child->getWorldPosition(), (Vec2{150, 280}));

    child->setPosition(100, 20);
    parent->setRotation(90);
    parent->setScale(2);
    // The child is 50 right of the anchor, doubled to 100, and a clockwise quarter turn points
    // that straight down: 300 - 100 = 200.
    EXPECT_NEAR((child->getWorldPosition() - Vec2{200, 200}).length(), 0, 1e-3);
    EXPECT_TRUE(parent->covers({200, 201}));
    // Turned back and halved, 50 to the right becomes 25 across the height, past its half of 20.
    EXPECT_FALSE(parent->covers({250, 300}));

    parent->setScale(0);
    EXPECT_FALSE(parent->covers({200, 300}));
}

TEST(Stage, FitsTheDesignToTheFrame) {
    struct Case {
        Size frame;
        FitPolicy policy;
        Size view;
    };
    // FixedWidth gives 1280 * 480 / 720, rounded to 853. NoBorder takes the larger scale: 1.6
    // rather than 1.5 shows 450 of the 480.
    for (const Case& given :
         {Case{{720, 1280}, FitPolicy::FixedWidth, {480, 853}}, Case{{1536, 2048}, FitPolicy::FixedHeight, {600, 800}},
          Case{{720, 1280}, FitPolicy::NoBorder, {450, 800}}, Case{{1536, 2048}, FitPolicy::NoBorder, {480, 640}}}) {
        stage().setFrameSize(given.frame);
        stage().setDesignResolution({480, 800}, given.policy);
        EXPECT_EQ(viewSize(), given.view);
    }
}

TEST(Stage, IsAtRestOnceNothingInTheSceneIsOnItsWay) {
    const auto scene = make<Node>();
    stage().runScene(scene);
    const auto shown = scene->add();
    const auto child = shown->add();
    shown->runAction(forever(sequence(scaleTo(0.5f, 2), scaleTo(0.5f, 1))));
    shown->schedule("clock", 1, [] {});
    make<Node>()->runAction(moveBy(1, {10, 0}));
    EXPECT_TRUE(stage().isAtRest()) << "what goes on forever, and what is outside the scene";

    // A part of a spawn or a repeat that has ended keeps its whole from rest until the whole has ended.
    child->runAction(sequence(delay(0.2f), spawn(moveBy(0.3f, {10, 0}), repeat(fadeOut(0.1f), 2))));
    // The delay of 0.2 s and the longer half of the spawn, 0.3 s, make 30 frames.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(stage().isAtRest()) << frame;
        stage().tick(1.0f / 60);
    }
    EXPECT_TRUE(stage().isAtRest());

    stage().nextFrame([] {});
    EXPECT_FALSE(stage().isAtRest()) << "a call waits for the next frame";
    child->runAction(call([] {}));
    stage().tick(1.0f / 60);
    EXPECT_TRUE(stage().isAtRest());

    child->runAction(moveBy(1, {10, 0}));
    shown->removeFromParent();
    EXPECT_TRUE(stage().isAtRest()) << "what leaves the scene stops";
    stage().runScene(nullptr);
}

} // namespace
