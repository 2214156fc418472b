/*
 * Plays the twenty game by moving one tile at a time, onto an equal one if it can. moveTile first
 * looks for equal neighbours in a row, then for equal tops of two columns, and failing both shifts
 * the highest top onto the lowest column. makeMove calls it only while the game is in play and the
 * stack is not rising; an Ok button that can be touched comes first.
 */
#include "numbers/twenty/GUIGameTwenty.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "support/TwentySketch.h"

using namespace kavrin;

namespace {

constexpr float kLegTime = 0.1f;

const TwentyRules& rules() {
    return gui<GUIGameTwenty>().getRules();
}

/// The highest tile of each column, or the cell under the floor for an empty one.
std::vector<PointGame> findColumnTops(const TwentyStack& stack) {
    std::vector<PointGame> tops;
    for (int column = 0; column < TwentyStack::kColumns; ++column) {
        PointGame cell{column, 0};
        // Rows count downwards from 0; an empty column stops one past the current row, so at row 8
        // when that is 7.
        while (cell.y <= stack.getCurrentRow() && !stack.isOccupied(cell))
            ++cell.y;
        tops.push_back(cell);
    }
    return tops;
}

/// Lifts a tile over the stack and lets it fall into another column.
void carryOver(Player& player, const TwentyStack& stack, PointGame from, int column) {
    // The way leads through the row above the stack, or through row 0 when the stack is full.
    const int row = stack.isFull() ? 0 : -1;
    const std::array way{stack.centreOf({from.x, row}), stack.centreOf({column, row})};
    player.press(stack.centreOf(from));
    for (const Vec2 point : way) {
        player.move(point);
        player.wait(kLegTime);
    }
    player.release();
}

void moveTile(Player& player, const TwentyStack& stack) {
    // Looking only to the right finds each pair once, from its left tile.
    for (const PointGame cell : stack.getOccupiedCells())
        if (const PointGame next{cell.x + 1, cell.y}; stack.holds(next, stack.valueAt(cell)))
            return player.drag(stack.centreOf(cell), stack.centreOf(next));

    const std::vector<PointGame> tops = findColumnTops(stack);
    for (const PointGame from : tops)
        for (const PointGame to : tops)
            if (from != to && stack.isOccupied(from) && stack.holds(to, stack.valueAt(from)))
                return carryOver(player, stack, from, to.x);

    // Among equals minmax_element gives the first smallest and the last largest, so level columns
    // still yield two different ones.
    const auto [highest, lowest] =
        std::minmax_element(tops.begin(), tops.end(), [](PointGame a, PointGame b) { return a.y < b.y; });
    carryOver(player, stack, *highest, lowest->x);
}

void makeMove(Player& player) {
    if (gui<GUIGameTwenty>().getButton(GUIGameTwenty::Button::Ok)->isTouchable())
        player.tapButton(GUIGameTwenty::Button::Ok);
    else if (rules().getPhase() == TwentyPhase::Playing && !rules().getStack().isRising())
        moveTile(player, rules().getStack());
}

} // namespace

Tour twentyTour() {
    return {
        .name = "twenty",
        .open = [](Player& player) { playMiniGame(player, MiniGame::Twenty); },
        .screen = []() -> BaseGUI& { return gui<GUIGameTwenty>(); },
        .makeMove = makeMove,
        .describe = [] { return sketchOf(rules().getStack()) + " " + std::to_string(rules().getScore()); },
    };
}
