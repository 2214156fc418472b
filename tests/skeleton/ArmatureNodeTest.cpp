/*
 * Checks a node on the stage: what its slots show, its boxes, when its time passes, when its
 * listener is called, and its colours. The fixture loads the toy data and runs the node as the
 * scene, so a stage tick advances it. Most expected values follow from the time played, less
 * kFade, and the keys in the fixture's XML.
 */
#include "ArmatureAssets.h"
#include "engine/base/Service.h"
#include "support/Canvas.h"

namespace kavrin {
namespace {

/// What the shortest fade-in adds to a play.
constexpr float kFade = 0.01f;

class ArmatureNodeTest : public ArmatureAssets {
protected:
    ArmatureNodeTest() {
        loadToy();
        node = factory.buildArmatureNode("toy");
        stage().runScene(node);
    }

    // Runs from 5 to 105 during the one second of "run", so it serves as a clock: 30 means a
    // quarter of the way.
    float bodyX() const { return shownBy(*node, "color_body").getPositionX(); }

    Ref<ArmatureNode> node;
};

TEST_F(ArmatureNodeTest, SlotsShowTheirKeyedDisplayColourAndDepthWhereTheirBonesPutThem) {
    EXPECT_EQ(node->getSceneSlot("hand")->getDisplayNode(), nullptr);
    node->gotoAndPlay("wave");
    stage().tick(kFade + 0.5f);
    const SlotSprite& hand = shownBy(*node, "hand");
    EXPECT_EQ(node->getDisplayNode()->getChildren().back().get(), &hand);
    // Halfway to the key at 1, alpha is 0.75 and 0.75 * 255 is cut to 191; green and blue are
    // halfway from 255 to 0, cut to 127.
    EXPECT_EQ(hand.getOpacity(), 191);
    EXPECT_EQ(hand.getColor(), (Color{255, 127, 127}));
    EXPECT_EQ(hand.getBlend(), kBlendAdditive);
    // The corner lies (10, 5) from the picture's centre. The arm's scale makes that (20, 5), its
    // clockwise quarter turn (5, -20), and the hand's own place is (0, -20), which gives (5, -40).
    const Vec2 topRight = hand.toWorld({20, 10});
    EXPECT_NEAR(topRight.x, 5, 0.001f);
    EXPECT_NEAR(topRight.y, -40, 0.001f);

    stage().tick(1);
    // At 1.5 the key with z -1 has been passed, so the hand is now drawn first instead of last.
    EXPECT_EQ(node->getDisplayNode()->getChildren().front().get(), &hand);

    stage().tick(0.51f);
    const SceneSlot& rim = *node->getSceneSlot("hand")->getChildSceneArmature()->getSceneSlot("rim");
    EXPECT_EQ(hand.getParent(), nullptr);
    EXPECT_TRUE(rim.getDisplayNode()->isOnScreen());
    EXPECT_EQ(rim.getDisplayNode()->getBlend(), kBlendAdditive);
    // The wheel receives the whole 0.51 frame in which it appears: 0.01 of fade and half of
    // "roll", so 40 * 0.5 = 20. This is in the wheel's own space, without the hand's turn.
    EXPECT_NEAR(rim.getGlobalPosition().x, 20, 0.01f);
}

TEST_F(ArmatureNodeTest, BoxesSurroundTheVisibleSlots) {
    node->setPosition(100, 0);
    node->setScale(2);
    EXPECT_EQ(node->getInnerBoundingBox(), (Rect{5, 5, 20, 10}));
    EXPECT_EQ(node->getBoundingBox(), (Rect{110, 10, 40, 20}));

    node->gotoAndPlay("wave");
    stage().tick(0.5f);
    // The turned hand reaches from y -40 to 0 and the body from 5 to 15, so together they span 55.
    EXPECT_NEAR(node->getInnerBoundingBox().height, 55, 0.001f);
    node->getSceneSlot("hand")->setVisible(false);
    node->getSceneSlot("color_body")->setDisplayImage(make<SlotSprite>(pictureFile("toy/white.png")));
    // The new picture is centred on the bone at (5, 5) and doesn't use the old pivot: 5 - 50 =
    // -45.
    EXPECT_EQ(node->getInnerBoundingBox(), (Rect{-45, -45, 100, 100}));

    node->getArmature()->getBone("color_body")->setVisible(false);
    // A bone's visibility reaches its slot only when the armature advances, for which a frame of
    // no length is enough.
    stage().tick(0);
    EXPECT_EQ(node->getInnerBoundingBox(), Rect{});
    EXPECT_TRUE(stage().render().getQuads().empty());
}

TEST_F(ArmatureNodeTest, StandsStillWhileHiddenStoppedOrOffTheStageAndThenGoesOn) {
    node->gotoAndPlay("run");
    stage().tick(kFade + 0.25f);

    node->setVisible(false);
    stage().tick(5);
    node->setVisible(true);
    node->removeFromParent();
    stage().tick(5);
    stage().runScene(node);
    node->stop();
    stage().tick(5);
    EXPECT_NEAR(bodyX(), 30, 0.01f);

    node->play();
    // An unknown animation is reported and leaves "run" going, so another quarter second takes x
    // from 30 to 55.
    node->gotoAndPlay("fly");
    stage().tick(0.25f);
    EXPECT_NEAR(bodyX(), 55, 0.01f);
    EXPECT_TRUE(files().getMissing().contains("animation fly of toy"));
}

TEST_F(ArmatureNodeTest, TheLatestListenerHearsEachFinitePlayEndOnceInItsLastPose) {
    std::vector<float> heard;
    node->setCompleteListener([](ArmatureNode&) { ADD_FAILURE(); });
    node->gotoAndPlay("run");
    stage().tick(0.9f);
    // Restarts before the first play could end at 1.01, so the first listener must stay silent.
    // Two passes count as one play and are heard once; the 0 further down loops for ever and is
    // never heard.
    node->gotoAndPlay("run", -1, -1, 2);
    node->setCompleteListener([&](ArmatureNode&) { heard.push_back(bodyX()); });
    for (int frame = 0; frame < 50; ++frame)
        stage().tick(0.1f);
    node->gotoAndPlay("run", -1, -1, 0);
    stage().tick(50);
    EXPECT_EQ(heard, std::vector{105.0f});
}

TEST_F(ArmatureNodeTest, AListenerMayPlayOnReplaceItselfAndDestroyItsNode) {
    const std::weak_ptr<ArmatureNode> watched = node;
    node->gotoAndPlay("run");
    // The listener reads its captured string after changing what happens on completion, so it must
    // stay alive until it returns.
    node->setCompleteListener([next = std::string("wave")](ArmatureNode& finished) {
        finished.removeWhenComplete();
        finished.gotoAndPlay(next);
    });
    // From here only the stage holds the node, so its removal after "wave" destroys it.
    node.reset();
    stage().tick(2);
    ASSERT_FALSE(watched.expired());
    stage().tick(5);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ArmatureNodeTest, AWorldClockDrivesItsNodesInPlaceOfTheStage) {
    node = ArmatureNode::createWithWorldClock(factory.buildSceneArmature({.armature = "toy"}));
    stage().runScene(node);
    node->gotoAndPlay("run");
    // Must have no effect: only the clock's 0.5 seconds of "run" may count, giving 55.
    stage().tick(0.2f);
    service<WorldClock>().advanceTime(kFade + 0.5f);
    EXPECT_NEAR(bodyX(), 55, 0.01f);

    node->removeWhenComplete();
    node.reset();
    service<WorldClock>().advanceTime(1);
    service<WorldClock>().advanceTime(1);
    EXPECT_TRUE(stage().getRoot().getChildren().empty());
}

TEST_F(ArmatureNodeTest, TheBaseColourRepaintsOnlyTheColourBones) {
    // Pixels are drawn here, so the real shader is needed in the fixture's asset folder.
    folder.write("shaders/change_color.fsh", readFile(programFolder() + "/assets/shaders/change_color.fsh").value());
    Canvas canvas;
    node->setPosition(100, 100);
    node->setBaseColor({255, 102, 0});
    node->gotoAndPlay("wave");
    stage().tick(kFade);
    // The middle of the body, whose box starts at (105, 105) and is 20 by 10. The next point is
    // the middle of the hand, which isn't a colour bone.
    EXPECT_EQ(canvas.colorAt({115, 110}), (Color{255, 102, 0}));
    EXPECT_EQ(canvas.colorAt({100, 80}), kWhite);
}

} // namespace
} // namespace kavrin
