/*
 * Moves a streak and reads from a canvas where its trail lies and how far it has faded.
 */
#include "engine/scene/Streak.h"

#include "engine/actions/Actions.h"
#include "support/Canvas.h"
#include "support/StageRig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class StreakTest : public testing::Test, public StageRig {};

TEST_F(StreakTest, TrailsTheWaySinceItsResetAndFadesAway) {
    const auto streak = root.add<Streak>(whitePicture(8, 8).name, 0.5f, 5, 30);
    streak->setPosition(0, 100);
    runFrames(1);
    streak->reset({100, 100});
    streak->runAction(moveTo(0.25f, {300, 100}));
    runFrames(16);

    Canvas canvas;
    // The stroke of 30 reaches 15 to each side of y = 100, so 113 and 87 lie on it and 117 does
    // not.
    EXPECT_GT(canvas.colorAt({290, 113}).r, 220);
    EXPECT_NEAR(canvas.colorAt({105, 87}).r, 125, 15);
    EXPECT_EQ(canvas.colorAt({200, 117}), kBlack);
    EXPECT_EQ(canvas.colorAt({90, 100}), kBlack);

    runFrames(31);
    EXPECT_TRUE(stage().render().getQuads().empty());
}

} // namespace
} // namespace engine
