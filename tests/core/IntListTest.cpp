/*
 * Checks the reading and writing of numbers separated by commas. parseInts() fills an array of
 * fixed size or refuses, while parseIntsOrZero() takes as many pieces as the text has.
 */
#include "core/IntList.h"

#include <gtest/gtest.h>

#include <array>

namespace kavrin {
namespace {

using Four = std::array<int, 4>;

TEST(IntList, ReadsWhatItWritesAndForgivesLooseForms) {
    const Four board{0, -1, 100, 14};
    EXPECT_EQ(joinInts(board), "0,-1,100,14");
    // Empty pieces are skipped, blanks and a plus sign before a number are allowed, reading stops
    // at the first character that is no digit, so 14.9 gives 14, and pieces beyond the fourth are
    // ignored.
    for (const char* text : {"0,-1,100,14", ",0,,-1,100,14,", " 0, -1,+100px,14.9", "0,-1,100,14,extra"}) {
        Four values{};
        EXPECT_TRUE(parseInts(text, values)) << text;
        EXPECT_EQ(values, board) << text;
    }
}

TEST(IntList, ADamagedTextChangesNothing) {
    for (const char* text : {"", "1,2,3,4567", "1000,2000,3000", "100,200,x,400", "100,200, ,400", "100,+-2,300,400",
                             "1,2,3,2147483648", ",,,,,,,,,,,,"}) {
        // Has to be all zeros still after a refusal. In "100,200,x,400" two good numbers come
        // before the bad one, and neither may get through.
        Four values{};
        EXPECT_FALSE(parseInts(text, values)) << text;
        EXPECT_EQ(values, Four{}) << text;
    }
}

TEST(IntList, TheLenientReaderTakesBadPiecesAsZero) {
    // 99999999999 does not fit an int and counts as a bad piece. Its place is kept, so later
    // numbers would not shift.
    EXPECT_EQ(parseIntsOrZero("3,x,-2,99999999999"), (std::vector{3, 0, -2, 0}));
}

} // namespace
} // namespace kavrin
