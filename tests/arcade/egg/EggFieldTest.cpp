/*
 * Checks the ball field and the shot that flies into it, with no screen or running game around
 * them. Most cases draw a field as text, build an EggField from it, run one operation, then
 * compare the redrawn text or the cells that come back. A sketch starts with the ceiling while
 * cells count rows from the bottom, so its last string is row 0.
 */
#include "EggSketch.h"
#include "arcade/egg/EggShot.h"

#include <gtest/gtest.h>

using namespace kavrin;

TEST(EggField, StartsWithFullRowsOfAlternatingWidth) {
    const EggField field(kEggPhone, 3);
    const EggSketch sketch = sketchOf(field);
    ASSERT_EQ(sketch.size(), 16u);
    for (std::size_t line = 0; line < sketch.size(); ++line) {
        EXPECT_EQ(sketch[line].size(), 8 + line % 2);
        EXPECT_EQ(sketch[line].find_first_not_of("012"), std::string::npos);
    }
    // A place is not a ball's centre; centreOf makes that step. Eight-ball rows stand half a ball
    // further right, so 368 is 48 plus seven and a half widths of 42.67.
    EXPECT_EQ(field.placeOf({0, 0}), (Vec2{48, 400}));
    EXPECT_NEAR(field.placeOf({7, 1}).x, 368, 0.01);
    EXPECT_NEAR(field.placeOf({7, 1}).y, 436.27, 0.01);
}

// Which diagonals touch depends on the row's width: column x of a nine-ball row meets x - 1 and x
// in the next row, column x of an eight-ball row meets x and x + 1. The third and fourth cases
// draw the same balls with the widths swapped, so the neighbour changes from {0, 1} to {2, 1}.
TEST(EggField, GroupsFollowTheSixNeighboursDepthFirst) {
    const struct {
        EggSketch sketch;
        PointGame from;
        EggField::Cells group;
    } cases[] = {
        {{"112......"}, {0, 0}, {{0, 0}, {1, 0}}},
        {{"111.....", ".1......."}, {1, 0}, {{1, 0}, {1, 1}, {0, 1}, {2, 1}}},
        {{"1.1.....", ".1......."}, {1, 0}, {{1, 0}, {0, 1}}},
        {{"1.1......", ".1......"}, {1, 0}, {{1, 0}, {2, 1}}},
        {{"........1", ".......1", "........1"}, {8, 0}, {{8, 0}, {7, 1}, {8, 2}}},
        {{"........1", "........", "........1"}, {8, 0}, {{8, 0}}},
    };
    for (const auto& [sketch, from, group] : cases)
        EXPECT_EQ(sketchField(sketch).findGroup(from), group) << sketch.front();
}

TEST(EggField, BallsOfAnyColourLinkToTheCeilingRow) {
    const EggField field = sketchField({"1.......2", "2..3....", ".1.3..45.", ".2345..."});
    // {3, 2} has nothing above it: its link runs down to row 0, left to {1, 0}, then up through
    // {1, 1} and {0, 2} to {0, 3}.
    for (const PointGame linked : {PointGame{8, 3}, {0, 2}, {4, 0}, {3, 2}})
        EXPECT_TRUE(field.isConnect(linked)) << linked.x << "," << linked.y;
    EXPECT_FALSE(field.isConnect({6, 1}));
    // The only way up leads down first.
    EXPECT_TRUE(sketchField({"1........", "1.......", "1...3....", "1112...."}).isConnect({4, 1}));
}

// In the second case the 4 touches the ceiling row itself and keeps the 5 up. In the third the 4
// was loose beforehand and touched nothing removed, so it stays.
TEST(EggField, ARemovalTakesTheGroupAndWhatHungFromIt) {
    const struct {
        EggSketch before;
        PointGame from;
        EggSketch after;
    } cases[] = {
        {{"222222222", "111.....", "3.45.....", "..6....."},
         {0, 2},
         {"222222222", "........", ".........", "........"}},
        {{"222222222", "1114....", "3..5....."}, {0, 1}, {"222222222", "...4....", "...5....."}},
        {{"111222222", "3.......", "......4.."}, {2, 2}, {"...222222", "........", "......4.."}},
    };
    for (const auto& [before, from, after] : cases) {
        EggField field = sketchField(before);
        field.removeBall(from);
        EXPECT_EQ(sketchOf(field), after);
    }
}

// An empty row goes together with the rows below it, and as many full ones join at the top. In the
// second case the row with 12 moves from index 2 to 0 while y rises two pitches, so it keeps its
// height.
TEST(EggField, RowsAreRecycledWithoutMovingTheOthersOnScreen) {
    const struct {
        EggSketch before;
        EggSketch after;
        float rowsRisen;
    } cases[] = {
        {{"12.......", "3......."}, {"12.......", "3......."}, 0},
        {{"12.......", "........", "....4...."}, {"000000000", "00000000", "12......."}, 2},
        {{".........", "...4...."}, {"000000000", "00000000"}, 2},
    };
    for (const auto& [before, after, rowsRisen] : cases) {
        EggField field = sketchField(before);
        field.updateArrayBall(1);
        EXPECT_EQ(sketchOf(field), after);
        EXPECT_FLOAT_EQ(field.getY(), 400 + rowsRisen * kEggPhone.rowPitch);
    }

    EggField field = sketchField({"111111111", "22222222", "3........"});
    field.addLowestRow();
    EXPECT_EQ(sketchOf(field), (EggSketch{"22222222", "3........", "........"}));
    EXPECT_FLOAT_EQ(field.placeOf({0, 1}).y, 400);
}

// Row -1 is a valid answer, since a shot may settle beneath the lowest row. When the path ends
// inside a ball, the cell found is a free one next to it.
TEST(EggShot, FindsItsCell) {
    const EggField field = sketchField({"11.......", "11.....1", "11..1...."});
    const auto centre = [&](int column, int row) { return kEggPhone.centreOf(field.placeOf({column, row})); };
    const Vec2 down{0, -1};
    const struct {
        const char* what;
        Vec2 from, to;
        std::optional<PointGame> cell;
    } cases[] = {
        {"far below", centre(3, -3), centre(3, -2), {}},
        {"below, out of reach", centre(6, -2), centre(6, -1), {}},
        {"below a ball", centre(4, -2), centre(4, -1) - down * 6, PointGame{4, -1}},
        {"beside a ball", centre(5, -1), centre(5, 0) - Vec2{8, 0}, PointGame{5, 0}},
        {"through a gap", centre(5, 0), centre(5, 1), {}},
        {"the ceiling row", centre(5, 1), centre(5, 2), PointGame{5, 2}},
        {"beyond the ceiling row", centre(5, 1), centre(5, 2) - down * 40, PointGame{5, 2}},
        {"past the wall", centre(7, 1), centre(8, 2) + Vec2{30, 0}, PointGame{8, 2}},
        {"into a ball, from afar", centre(6, 0) + down * 10, centre(7, 1), PointGame{7, 0}},
        {"into the lowest row", centre(0, -1) + down * 30, centre(0, 0), PointGame{0, -1}},
        {"overtaken by the rows", centre(1, 0) + Vec2{5, 0}, centre(1, 1), PointGame{1, -1}},
    };
    for (const auto& [what, from, to, cell] : cases)
        EXPECT_EQ(EggShot(kEggPhone, 0).getNearBall(field, from, to), cell) << what;
}

TEST(EggShot, EveryAimRisesBetweenTheWallsUntilItIsLost) {
    const std::pair<Vec2, float> aims[] = {{{0, 100}, 0},  {{100, 100}, 45.02f}, {{100, -100}, -45.02f},
                                           {{100, 0}, 85}, {{-100, 0.1f}, -85},  {{0, 0}, 0}};
    for (const auto& [reach, angle] : aims) {
        // Angles count from straight up and stop at 85 either way. The tolerance is tight enough
        // that a plain 45 would fail against 45.02.
        EXPECT_NEAR(EggShot::angleOf(reach), angle, 0.01);
        EggShot shot(kEggPhone, EggShot::angleOf(reach));
        for (int frame = 0; frame < 300 && !shot.isLost(); ++frame) {
            shot.advance();
            ASSERT_GT(shot.getPlace().x, kEggPhone.leftWall - kEggPhone.ballWidth);
            ASSERT_LT(shot.getPlace().x, kEggPhone.rightWall);
        }
        EXPECT_TRUE(shot.isLost()) << angle;
    }
}
