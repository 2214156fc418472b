/*
 * Checks the text and colour made from two ranks: a smaller number is a rise, so 5 after 7 reads
 * +2, while -1 on either side leaves out the difference and gives white.
 */
#include "menus/RankLine.h"

#include <gtest/gtest.h>

using namespace kavrin;

TEST(RankLine, ShowsTheChangeSinceTheLastLaunch) {
    const struct {
        int rank;
        int previous;
        RankLine expected;
    } cases[]{
        {5, 7, {"Rank: 5(+2)", RankLine::kRisen}}, {7, 5, {"Rank: 7(-2)", RankLine::kFallen}},
        {5, 5, {"Rank: 5(+0)", RankLine::kRisen}}, {12345, -1, {"Rank: 12.345", kWhite}},
        {-1, 4, {"Rank: ----", kWhite}},
    };
    for (const auto& [rank, previous, expected] : cases) {
        EXPECT_EQ(RankLine::of(rank, previous).text, expected.text);
        EXPECT_EQ(RankLine::of(rank, previous).color, expected.color) << expected.text;
    }
}
