/*
 * Checks by the colours on a canvas which part of a bar is shown, and by its percentage how a
 * running progress action moves it.
 */
#include "engine/scene/ProgressBar.h"

#include "support/Canvas.h"
#include "support/StageRig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ProgressBarTest : public testing::Test, public StageRig {};

TEST_F(ProgressBarTest, UncoversItsPictureFromOneEdgeWithoutSqueezingIt) {
    // Red fills the left of the picture and green the right, so a whole picture squeezed into the
    // shown 30 percent would put green at x = 28.
    const Picture picture = pictureFile(writePicture("bar.png", 100, 100, kRed, kGreen));
    const struct {
        FillFrom edge;
        Vec2 filled;
        Color color;
        Vec2 empty;
    } cases[] = {{FillFrom::Left, {28, 50}, kRed, {32, 50}},
                 {FillFrom::Right, {72, 50}, kGreen, {68, 50}},
                 {FillFrom::Bottom, {90, 28}, kGreen, {90, 32}},
                 {FillFrom::Top, {10, 72}, kRed, {10, 68}}};
    Canvas canvas;
    for (const auto& each : cases) {
        const auto bar = make<ProgressBar>(picture, each.edge);
        bar->setPosition(50, 50);
        bar->setPercent(30);
        stage().runScene(bar);
        EXPECT_EQ(canvas.colorAt(each.filled), each.color);
        EXPECT_EQ(canvas.colorAt(each.empty), kBlack);
    }
}

TEST_F(ProgressBarTest, GrowsFromWhereItStandsAndStopsWhenFull) {
    const auto bar = root.add<ProgressBar>(Picture{}, FillFrom::Left);
    bar->setPercent(20);
    bar->runAction(progressTo(1, 120));
    runFrames(30);
    // Half of the way from 20 to 120 is 70; the action aims past the end, and the bar stops at
    // 100.
    EXPECT_NEAR(bar->getPercent(), 70, 2);
    runFrames(40);
    EXPECT_EQ(bar->getPercent(), 100);
}

} // namespace
} // namespace engine
