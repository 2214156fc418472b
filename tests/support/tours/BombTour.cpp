/*
 * Plays the bomb game with knowledge of where the bombs are, so it never has to guess. Each step
 * follows the tutorial if it shows, presses the message button once the game is over, or else
 * works on one cell that is not yet as a win needs it. A cell out of reach costs a step of its own
 * to drag the board, and the next step chooses afresh.
 */
#include "arcade/bomb/GUIBomb.h"
#include "support/BombMoves.h"
#include "support/Tour.h"

using namespace kavrin;

namespace {

constexpr float kLongestDrag = 200;
constexpr float kDragTime = 0.05f;

void followTutorial(Player& player, const GroupBombHelp& help) {
    const auto stepIs = [&](HelpType type) { return help.getStep() && help.getStep()->type == type; };
    // Waits at most 2 seconds for a step to appear and, if it is one to read, for its button. If
    // the time runs out with no step, `stepIs` is false for each type, so the missing step is not
    // dereferenced.
    player.waitUntil([&] { return help.getStep() && (!stepIs(HelpType::Read) || player.showsPicture("btnNext.png")); },
                     2);
    if (stepIs(HelpType::Open))
        tapBombCell(player, help.getStep()->cell);
    else if (stepIs(HelpType::Flag))
        holdBombCell(player, help.getStep()->cell);
    else if (player.showsPicture("btnNext.png"))
        player.tapPicture("btnNext.png");
}

/// Of the cells that are not yet as a win needs them, the nearest to the middle of the screen.
std::optional<PointGame> findUnsettledCell(const GUIBomb& screen) {
    const BoardDataBomb& board = screen.getBoard();
    std::vector<PointGame> cells = board.getCells();
    // A bomb cell is settled once flagged, any other once opened, so a wrongly flagged cell stays
    // in the list.
    std::erase_if(cells, [&](PointGame cell) {
        return board.getState(cell) == (board.hasBomb(cell) ? CellDataState::Flagged : CellDataState::Opened);
    });
    const auto nearest = std::ranges::min_element(cells, {}, [&](PointGame cell) {
        return (screen.getPosCell(cell.x, cell.y) - screen.getContentSize().centre()).length();
    });
    return nearest == cells.end() ? std::nullopt : std::optional(*nearest);
}

void settle(Player& player, const GUIBomb& screen, PointGame cell) {
    const Size view = screen.getContentSize();
    const Vec2 place = screen.getPosCell(cell.x, cell.y);
    // The cell must lie within the view and also be the one found at its place; otherwise a touch
    // there would not reach it.
    if (!Rect::of(view).contains(place) || screen.findCell(place) != cell) {
        const Vec2 way = view.centre() - place;
        // The drag runs from the middle, away from the cell, to bring the cell inwards. Its length
        // is 200 at any distance of 1 or more: at 500 the factor is 0.4, at 50 it is 4. The lower
        // bound of 1 prevents a division by zero.
        player.drag(view.centre(), view.centre() + way * (kLongestDrag / std::max(way.length(), 1.0f)), kDragTime);
    } else if (screen.getBoard().hasBomb(cell) || screen.getBoard().getState(cell) == CellDataState::Flagged) {
        holdBombCell(player, cell);
    } else {
        tapBombCell(player, cell);
    }
}

void makeMove(Player& player) {
    const GUIBomb& screen = gui<GUIBomb>();
    if (screen.getHelp().isVisible()) {
        followTutorial(player, screen.getHelp());
    } else if (screen.getState() == GUIBomb::State::Over) {
        if (screen.getButton(BombButton::Message)->getVisible())
            player.tapButton(BombButton::Message);
    } else if (const auto cell = findUnsettledCell(screen)) {
        settle(player, screen, *cell);
    }
}

std::string describe() {
    const BoardDataBomb& board = gui<GUIBomb>().getBoard();
    // The state's number picks one of three marks, from one set for bomb cells and another for the
    // rest, so the states must be numbered 0 to 2.
    std::string position;
    for (const PointGame cell : board.getCells())
        position += (board.hasBomb(cell) ? "*FX" : "#f.")[static_cast<int>(board.getState(cell))];
    return position;
}

} // namespace

Tour bombTour() {
    return {"bomb", openBombFinder, []() -> BaseGUI& { return gui<GUIBomb>(); }, makeMove, describe};
}
