/*
 * Drives the bomb finder through its real buttons and cells, with fixed waits for its animations.
 * openBombFinder comes first, since the other functions look up the open screen; findBombCells
 * then reads its board to tell a test where to tap or hold.
 */
#include "support/BombMoves.h"

#include "arcade/bomb/GUIBomb.h"
#include "arcade/bomb/GUIMenuBomb.h"
#include "support/MenuRoutes.h"
#include "ui/GUIDialog.h"

using namespace kavrin;

namespace {

constexpr float kOpeningTime = 1.8f;
constexpr float kDropInTime = 0.6f;
constexpr float kHoldTime = 0.35f;

} // namespace

void openBombFinder(Player& player) {
    playMiniGame(player, MiniGame::Bomb);
    player.wait(kOpeningTime);
}

void startBombLevel(Player& player, int level) {
    player.tapButton(BombButton::Face);
    player.wait(kDropInTime);
    // Relies on the level buttons having consecutive numbers from Easy, so level 0 is Easy and 1
    // the one after it.
    player.tapButton(static_cast<int>(GUIMenuBomb::Button::Easy) + level);
    player.tapButton(GUIMenuBomb::Button::NewGame);
    if (player.isOnTop<GUIDialog>()) {
        player.wait(kDropInTime);
        player.tapButton(GUIDialog::Button::Ok);
    }
}

std::vector<PointGame> findBombCells(bool withBomb) {
    const BoardDataBomb& board = gui<GUIBomb>().getBoard();
    std::vector<PointGame> cells = board.getCells();
    // Drops cells of the other kind as well as those no longer closed, so the result shrinks as a
    // game goes on.
    std::erase_if(cells, [&](PointGame cell) {
        return board.hasBomb(cell) != withBomb || board.getState(cell) != CellDataState::Closed;
    });
    return cells;
}

void tapBombCell(Player& player, PointGame cell) {
    player.tap(gui<GUIBomb>().getPosCell(cell.x, cell.y));
}

void holdBombCell(Player& player, PointGame cell) {
    player.hold(gui<GUIBomb>().getPosCell(cell.x, cell.y), kHoldTime);
}
