/*
 * Checks that frameWithin keeps upright window sizes and trims those too wide or too tall.
 */
#include "desktop/Display.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

TEST(DisplayTest, OnlyAWindowShapedLikeNoPhoneOrTabletGetsBars) {
    for (const Size window : {Size{480, 800}, Size{480, 1040}, Size{600, 800}})
        EXPECT_EQ(frameWithin(window), window);
    EXPECT_EQ(frameWithin({1280, 720}), (Size{540, 720}));
    // 300 * 7 / 3 = 700.
    EXPECT_FLOAT_EQ(frameWithin({300, 2000}).height, 700);
}

} // namespace
} // namespace kavrin
