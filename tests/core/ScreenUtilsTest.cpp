/*
 * Checks which set of pictures a view gets and the two scales that go with it, one for the
 * pictures and one for the layout.
 */
#include "core/ScreenUtils.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

TEST(ScreenUtilsTest, ChoosesTheSetOfPicturesThatSuitsTheView) {
    constexpr Size kSmall{480, 800};
    constexpr Size kLarge{960, 1600};
    constexpr Size kSets[] = {kSmall, kLarge};
    // The layout scale is a width divided by 1536: 480 gives 0.3125. In a view too wide for its
    // height, three quarters of the height stand in for the width, so 480 by 400 gives 300 / 1536
    // = 0.1953125. A set may be enlarged a little, 1.25 times at 600 by 1000, before the larger
    // one is shrunk instead.
    const struct {
        Size view;
        Size set;
        float imageScale;
        float scale;
    } cases[] = {
        {{480, 853}, kSmall, 1, 0.3125f},        {{600, 800}, kSmall, 1, 0.390625f},
        {{480, 750}, kSmall, 1, 0.3125f},        {{480, 400}, kSmall, 0.5f, 0.1953125f},
        {{600, 1000}, kSmall, 1.25f, 0.390625f}, {{720, 1200}, kLarge, 0.75f, 0.46875f},
        {{1920, 3200}, kLarge, 2, 1.25f},
    };
    for (const auto& [view, set, imageScale, scale] : cases) {
        SCOPED_TRACE(testing::Message() << view.width << " by " << view.height);
        const ScreenUtils metrics(view, kSets);
        EXPECT_EQ(metrics.getSpriteSize(), set);
        EXPECT_FLOAT_EQ(metrics.getImageScale(), imageScale);
        EXPECT_FLOAT_EQ(metrics.getScale(), scale);
    }
}

} // namespace
} // namespace kavrin
