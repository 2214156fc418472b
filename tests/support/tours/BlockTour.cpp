/*
 * Plays the block game by dragging pieces from the tray, and offers the same drags to other tests.
 * A move tries each piece on each cell of a copied board, drops the best one, and turns to the
 * bomb or the exchange only when no piece fits. Screen places come from the live tray and layout,
 * so the game's screen must exist before a drag is worked out.
 */
#include "arcade/block/BlockTray.h"
#include "arcade/block/BonusRow.h"
#include "arcade/block/GUIGame.h"
#include "core/GameClient.h"
#include "core/IntList.h"
#include "support/BlockMoves.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

using namespace kavrin;

Vec2 traySlotPlace(int slot) {
    return gui<GUIGame>().getTray().getSlotArea(slot).centre();
}

// The slot must hold a piece, as it is asked for its position. The finger ends 50 less in y than
// that position.
Vec2 fingerPlaceFor(int slot, PointGame anchor) {
    return gui<GUIGame>().getTray().getPiece(slot)->getPositionOn(anchor) - Vec2{0, 50};
}

void dragPiece(Player& player, int slot, PointGame anchor) {
    player.drag(traySlotPlace(slot), fingerPlaceFor(slot, anchor));
}

void dragBomb(Player& player, PointGame target) {
    const GUIGame& screen = gui<GUIGame>();
    player.drag(screen.getBonusRow().getCounter(CellBonus::Bomb)->getPosition(),
                screen.getLayout().centreOf(target) - Vec2{0, 70});
}

namespace {

struct Move {
    int slot = 0;
    PointGame anchor;
};

/// The drop that clears the most, or else the first that fits.
std::optional<Move> findBestMove() {
    // The first drop that fits is taken even if it clears nothing; after that only a strictly
    // higher count replaces it. With counts 0, 2, 2 the second drop wins.
    std::optional<Move> best;
    std::size_t mostCleared = 0;
    for (int slot = 0; slot < BlockTray::kSlots; ++slot) {
        const BaseEntity* piece = gui<GUIGame>().getTray().getPiece(slot);
        for (const PointGame anchor : BlockBoard::allCells()) {
            // Each trial gets its own copy of the cells, so placing a piece here leaves the game's
            // board as it is.
            BlockBoard::Values values = game->blockBoard;
            BlockBoard trial(values);
            if (!piece || !trial.fits(piece->getShape(), anchor))
                continue;
            trial.place(piece->getShape(), anchor);
            if (const std::size_t cleared = trial.findFullLines().size(); !best || cleared > mostCleared) {
                best = {slot, anchor};
                mostCleared = cleared;
            }
        }
    }
    return best;
}

void makeMove(Player& player) {
    const BlockRules& rules = gui<GUIGame>().getRules();
    // Outside the idle state the step does nothing, and the caller has to try again later.
    if (gui<GUIGame>().getState() != GUIGame::State::Idle)
        return;
    const std::vector<PointGame> filled = rules.getBoard().filledCells();
    if (const auto move = findBestMove())
        dragPiece(player, move->slot, move->anchor);
    // While the lines of the tray's last piece are cleared, the tray is empty until it is dealt anew, and so may the
    // board be: a bomb then has nothing to hit.
    else if (rules.getWayOut() == CellBonus::Bomb && !filled.empty())
        dragBomb(player, filled.back());
    else if (rules.getWayOut() == CellBonus::Exchange)
        player.tapButton(GUIGame::Button::Exchange);
}

void open(Player& player) {
    playMiniGame(player, MiniGame::Block);
    player.wait(1);
}

} // namespace

// The score is part of the position because a drop whose own cells are all that gets cleared
// leaves the cells as they were.
Tour blockTour() {
    return {"block", open, []() -> BaseGUI& { return gui<GUIGame>(); }, makeMove,
            [] { return joinInts(game->blockBoard) + " " + std::to_string(gui<GUIGame>().getRules().getScore()); }};
}
