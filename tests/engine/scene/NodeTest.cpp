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
    EXPECT_EQ(child->getWorldPosition(), (Vec2{150, 280}));

    child->setPosition(100, 20);
    parent->setRotation(90);
    parent->setScale(2);
    EXPECT_NEAR((child->getWorldPosition() - Vec2{200, 200}).length(), 0, 1e-3);
    EXPECT_TRUE(parent->covers({200, 201}));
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
    for (const Case& given :
         {Case{{720, 1280}, FitPolicy::FixedWidth, {480, 853}}, Case{{1536, 2048}, FitPolicy::FixedHeight, {600, 800}},
          Case{{720, 1280}, FitPolicy::NoBorder, {450, 800}}, Case{{1536, 2048}, FitPolicy::NoBorder, {480, 640}}}) {
        stage().setFrameSize(given.frame);
        stage().setDesignResolution({480, 800}, given.policy);
        EXPECT_EQ(viewSize(), given.view);
    }
}

} // namespace
