/*
 * Exercises DropRules without a screen. Boards are loaded from text, numbers are landed, and
 * passes of checkChanges alternate with applyGravity until nothing merges; then the points and the
 * board text are compared. Cells run from the bottom row up, five to a row.
 */
#include "numbers/drop/DropRules.h"

#include "core/IntList.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

/// The saved text of a board given from its bottom row up; the rows left out are empty.
std::string boardText(std::vector<int> cells) {
    cells.resize(DropRules::kCellCount);
    return joinInts(cells);
}

DropRules boardOf(const std::vector<int>& cells) {
    DropRules rules;
    rules.loadGame(boardText(cells));
    return rules;
}

/// Drops a number and plays the chain out; answers with the points.
int drop(DropRules& rules, int column, int number) {
    rules.land(rules.landingCell(column).value_or(PointGame{}), number);
    // Gravity runs only between passes, and the first pass that adds no points ends the chain.
    for (int total = 0;; rules.applyGravity()) {
        const int before = total;
        for (const DropRules::Check& check : rules.checkChanges())
            total += check.points;
        if (total == before)
            return total;
    }
}

TEST(DropRules, MergesChainAndScore) {
    const struct {
        const char* name;
        std::vector<int> before;
        int column, number, points;
        std::vector<int> after;
    } cases[] = {
        {"no equal neighbour", {1, 0, 2}, 1, 3, 0, {1, 3, 2}},
        {"not across a corner", {3, 1}, 1, 3, 0, {3, 1, 0, 0, 0, 0, 3}},
        {"not round the edge", {1, 0, 0, 0, 3}, 0, 3, 0, {1, 0, 0, 0, 3, 3}},
        {"two neighbours", {3, 0, 3}, 1, 3, 3 + 4, {0, 5}},
        {"three, then a fall", {1, 3, 2, 0, 0, 3, 0, 3}, 1, 3, 3 + 4 + 5, {1, 6, 2}},
        {"the grown tile eats on", {2, 0, 3}, 1, 2, 2 + 3, {0, 4}},
        {"a fallen tile eats before the grown one", {2, 0, 0, 0, 0, 3}, 1, 2, 2 + 3, {4}},
    };
    // In "three, then a fall" the 3 lands on {1, 1}, eats the 3s to its left, right and below for
    // 3 + 4 + 5 points, and drops to the floor as a 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DropRules rules = boardOf(c.before);
        EXPECT_EQ(drop(rules, c.column, c.number), c.points);
        EXPECT_EQ(rules.toText(), boardText(c.after));
    }
}

TEST(DropRules, ATileEatenInAPassDoesNotEatInThatPass) {
    DropRules rules = boardOf({2});
    rules.land({1, 0}, 2);
    rules.land({2, 0}, 2);
    // Both landed 2s have an equal neighbour, but {2, 0} eats {1, 0} first, so the 2 at {0, 0}
    // stays.
    EXPECT_EQ(rules.checkChanges().size(), 1U);
    EXPECT_EQ(rules.toText(), boardText({2, 0, 3}));
}

TEST(DropRules, NumbersLandOnTheTopOfAColumnEvenOverAGap) {
    DropRules rules;
    rules.land({1, 2}, 4);
    rules.land({2, 5}, 4);
    EXPECT_EQ(rules.landingCell(0), (PointGame{0, 0}));
    EXPECT_EQ(rules.landingCell(1), (PointGame{1, 3}));
    EXPECT_FALSE(rules.landingCell(2));
}

// The 9 is a new highest but below ten. The 8 then eats both its neighbours and becomes 10, which
// is reported once. A 12 that came with the save counts as already known.
TEST(DropRules, OnlyANewHighestOfTenOrMoreIsCelebrated) {
    DropRules rules = boardOf({8, 0, 8});
    rules.land({4, 0}, 9);
    EXPECT_FALSE(rules.raiseMaxNumber());
    drop(rules, 1, 8);
    EXPECT_EQ(rules.raiseMaxNumber(), (PointGame{1, 0}));
    EXPECT_EQ(rules.getMaxNumber(), 10);
    EXPECT_FALSE(rules.raiseMaxNumber());
    EXPECT_FALSE(boardOf({12}).raiseMaxNumber());
}

TEST(DropRules, TheDrawWidensWithTheHighestNumber) {
    // These pairs fit a widest draw of the highest number less 4, but at least 5: 14 gives 10 and
    // 9 gives 5.
    for (const auto& [highest, widest] : {std::pair{1, 5}, {9, 5}, {10, 6}, {14, 10}}) {
        const DropRules rules = boardOf({highest});
        EXPECT_EQ(rules.nextNumber(0), 1);
        EXPECT_EQ(rules.nextNumber(0.999f), widest);
    }
}

TEST(DropRules, ReadsDamagedSaves) {
    // A negative cell becomes empty and a huge one is cut to 9999. A failed load also clears the
    // board that was there before.
    DropRules rules = boardOf({-3, 2147483647, 7});
    EXPECT_EQ(rules.toText(), boardText({0, 9999, 7}));
    EXPECT_FALSE(rules.loadGame("1,2,3"));
    EXPECT_EQ(rules.toText(), boardText({}));
    EXPECT_EQ(rules.getMaxNumber(), 5);
}

} // namespace
} // namespace kavrin
