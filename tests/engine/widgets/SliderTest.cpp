/*
 * Drives a slider by value and by touch, and checks that its value stays within its range.
 */
#include "engine/widgets/Slider.h"

#include "support/StageRig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SliderTest : public testing::Test, public StageRig {};

TEST_F(SliderTest, FollowsAFingerThatTookItsThumbOrTrackAndStaysInRange) {
    const auto slider = root.add<Slider>(whitePicture(400, 10), whitePicture(400, 10), whitePicture(40, 40));
    slider->setPosition(200, 100);
    slider->setScale(0.5f);
    slider->setRange(0.6f, 0.9f);
    EXPECT_EQ(slider->getValue(), 0.6f);
    slider->setValue(7);
    EXPECT_EQ(slider->getValue(), 0.9f);

    // At half scale the track spans x 100 to 300 and the thumb reaches 10 points from its centre,
    // so y = 115 misses both.
    tap({200, 115});
    EXPECT_EQ(slider->getValue(), 0.9f);
    input.beginTouch(0, {308, 108});
    input.moveTouch(0, {200, 400});
    // The finger's x alone counts: 200 is halfway along, which gives 0.6 + 0.3 / 2 = 0.75.
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
    input.moveTouch(0, {0, 100});
    EXPECT_EQ(slider->getValue(), 0.6f);
}

} // namespace
} // namespace engine
