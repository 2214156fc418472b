/*
 * Scrolls a table by wheel and by finger and reads the result from its cells. The source callbacks
 * record each cell made and each fill, so tests can tell which rows show, how far the table has
 * scrolled and how often cells are reused. Movement goes on over frames, so positions are read
 * after running some.
 */
#include "engine/widgets/TableView.h"

#include "support/StageRig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 kInside{100, 100};

/// A table 200 high with rows of 60, whose cells carry their row as their tag.
class TableViewTest : public testing::Test, public StageRig {
protected:
    TableViewTest() { table->reload(); }

    /// The bottom of each row that shows.
    std::map<int, float> shownRows() const {
        std::map<int, float> shown;
        for (const auto& cell : cells)
            if (cell->isVisible())
                shown[cell->getTag()] = cell->getPositionY();
        return shown;
    }

    // Unscrolled, row r has its bottom at 200 - 60 * (r + 1), and scrolling adds to that. Row 0 at
    // 140 gives 140 + 60 - 200 = 0. At least one row must show, as the first entry is read
    // unchecked.
    float getScrolled() const {
        const auto [row, bottom] = *shownRows().begin();
        return bottom + static_cast<float>(row + 1) * 60 - 200;
    }

    /// Ten points a frame, leaving the finger down.
    void drag(float direction, int frames) {
        input.beginTouch(0, kInside);
        for (int frame = 1; frame <= frames; ++frame) {
            input.moveTouch(0, kInside + Vec2{0, direction * 10 * static_cast<float>(frame)});
            runFrames(1);
        }
    }

    void letGoAndWait() {
        // The finger lifts at its starting point, not where the drag left it, and the tests expect
        // no scrolling back from that.
        input.endTouch(0, kInside);
        runFrames(180);
    }

    // The counters and cells come before the table because its callbacks use them, and members are
    // built in order of declaration.
    int rowCount = 20;
    int fills = 0;
    std::vector<Ref<Node>> cells;
    Ref<TableView> table = root.add<TableView>(Size{300, 200}, 60,
                                               TableView::Source{[this] { return rowCount; },
                                                                 [this] { return cells.emplace_back(make<Node>()); },
                                                                 [this](Node& cell, int row) {
                                                                     cell.setTag(row);
                                                                     ++fills;
                                                                 }});
};

using Rows = std::map<int, float>;

TEST_F(TableViewTest, TheWheelScrollsToTheEndOnAFewCellsFilledOnceARow) {
    // This point is right of the 300 wide table, so the wheel must leave it alone.
    input.turnWheel({400, 100}, -1);
    runFrames(1);
    EXPECT_EQ(shownRows(), (Rows{{0, 140}, {1, 80}, {2, 20}, {3, -40}}));

    for (int turn = 0; turn < 60; ++turn) {
        input.turnWheel(kInside, -0.5f);
        runFrames(1);
    }
    // Twenty rows are 1200 high, so scrolling stops at 1200 - 200 = 1000, with the last row at the
    // bottom.
    EXPECT_EQ(shownRows(), (Rows{{16, 180}, {17, 120}, {18, 60}, {19, 0}}));
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_EQ(fills, 20);
}

TEST_F(TableViewTest, AFlickGlidesOnButAFingerThatRestedDoesNot) {
    drag(1, 10);
    // Resting for 30 frames uses up the drag's speed, so the table stays at 100.
    runFrames(30);
    letGoAndWait();
    EXPECT_NEAR(getScrolled(), 100, 0.1f);

    drag(1, 10);
    letGoAndWait();
    // The second drag goes from 100 to 200, and the glide adds about 200 more.
    EXPECT_NEAR(getScrolled(), 400, 30);
}

TEST_F(TableViewTest, SpringsBackFromAnEnd) {
    drag(-1, 10);
    // Past the end the table gives way less than the finger moves: 100 points of drag shift it by
    // 40.
    EXPECT_NEAR(getScrolled(), -40, 0.1f);
    letGoAndWait();
    EXPECT_EQ(getScrolled(), 0);
}

TEST_F(TableViewTest, ReloadRefillsAShorterListFromTheTop) {
    input.turnWheel(kInside, -1);
    runFrames(1);
    rowCount = 2;
    fills = 0;
    table->reload();
    EXPECT_EQ(shownRows(), (Rows{{0, 140}, {1, 80}}));
    EXPECT_EQ(fills, 2);

    rowCount = 0;
    table->reload();
    // Dragging an empty table must do no harm and bring no row back.
    drag(1, 5);
    EXPECT_TRUE(shownRows().empty());
}

} // namespace
} // namespace engine
