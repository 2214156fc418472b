/*
 * Shows the state of a TwentyRules without changing it. The constructor builds the board and one
 * Number per stack cell inside a clipped layer; refresh then copies values, places and visibility
 * from the stack and draws falling and held tiles from a pool. Effects find their tile through
 * tileOf, so shiftForNewRow has to run once for each row opened at the bottom, before tiles are
 * looked up again.
 */
#include "numbers/twenty/TwentyBoardView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "numbers/tiles/NightLook.h"

namespace kavrin {

namespace {

constexpr Color kBoardColor{30, 30, 30};
constexpr Color kWarningColor{100, 50, 50};
constexpr float kPulseTime = 0.5f;

Ref<Sprite> addStretched(Node& parent, std::string_view file, Rect area) {
    auto sprite = parent.add<Sprite>(file);
    sprite->setContentSize(area.size());
    sprite->setPosition(area.centre());
    return sprite;
}

} // namespace

TwentyBoardView::TwentyBoardView(const TwentyRules& shownGame) : rules(shownGame), stack(shownGame.getStack()) {
    const Rect board = stack.getGeometry().getBoard();
    boardPicture = addStretched(*this, "480_800/twentyBoard.png", board);
    NightLook::addBoardRim(*boardPicture);
    addStretched(*this, "480_800/twentyCells.png", board);

    // A new row waits unseen below the floor.
    const auto aboveFloor = add<Node>();
    // The clipping node starts at the floor and the tile layer moves back down by the same amount,
    // so tiles can still be placed in screen coordinates.
    aboveFloor->setPositionY(board.y);
    aboveFloor->setContentSize(viewSize());
    aboveFloor->setClipping(true);
    tileLayer = aboveFloor->add<Node>();
    tileLayer->setPositionY(-board.y);
    for (Ref<Number>& tile : grid) {
        tile = tileLayer->add<Number>(stack.getGeometry().WIDTH_BALL);
        tile->setLayered(true);
    }
}

Number& TwentyBoardView::tileOf(PointGame cell) const {
    // Rows count down from the top, heights up from the floor. With eight rows and current row 3,
    // row 3 gives height 0 and row 0 gives 3; the unused row 5 gives (3 - 5 + 8) % 8 = 6, so no
    // two rows share a tile.
    const int height = (stack.getCurrentRow() - cell.y + TwentyStack::kRows) % TwentyStack::kRows;
    return *grid[TwentyStack::indexOf({cell.x, height})];
}

void TwentyBoardView::effectNewGame() {
    coins.hideAll();
    tileLayer->setVisible(true);
    for (const Ref<Number>& tile : grid)
        tile->stopEffects();
    for (const PointGame cell : stack.getOccupiedCells())
        tileOf(cell).effectNewGame();
    refresh();
}

void TwentyBoardView::refresh() {
    for (int index = 0; index < TwentyStack::kCellCount; ++index) {
        const PointGame cell = TwentyStack::cellOfIndex(index);
        Number& tile = tileOf(cell);
        tile.setVisible(stack.isOccupied(cell));
        if (tile.isVisible()) {
            tile.setNumber(stack.valueAt(cell));
            tile.setPlace(stack.centreOf(cell));
            // Equal tiles that are drawn one after the other share a batch.
            tile.setZOrder(-1 - stack.valueAt(cell));
        }
    }

    freeTiles.hideAll();
    for (const FreeTile& falling : rules.getFallingTiles())
        showFreeTile(falling);
    if (const auto& held = rules.getHeldTile())
        showFreeTile(*held);
    updateBg();
}

void TwentyBoardView::showFreeTile(const FreeTile& free) {
    Number& tile = freeTiles.take(*tileLayer, stack.getGeometry().WIDTH_BALL);
    tile.setNumber(free.value);
    tile.setPlace(free.centre);
}

void TwentyBoardView::updateBg() {
    if (!stack.isFull()) {
        boardPicture->stopAllActions();
        boardPicture->setColor(kBoardColor);
    } else if (!boardPicture->hasActions()) {
        // Each refresh comes through here, so a pulse that already runs is left alone; starting it
        // anew would hold the colour near its beginning.
        boardPicture->setColor(kBoardColor);
        boardPicture->runAction(forever(sequence(tintTo(kPulseTime, kWarningColor), tintTo(kPulseTime, kBoardColor))));
    }
}

void TwentyBoardView::shiftForNewRow() {
    // The tiles of the greatest height go round to the floor and all others move up one, just as
    // the current row has grown by one.
    std::rotate(grid.begin(), grid.end() - TwentyStack::kColumns, grid.end());
}

void TwentyBoardView::effectEat(PointGame cell) {
    tileOf(cell).effectEat();
}

void TwentyBoardView::effectEndGame() {
    for (const PointGame cell : stack.getOccupiedCells())
        tileOf(cell).effectEndGame();
}

void TwentyBoardView::burstIntoCoins() {
    tileLayer->setVisible(false);
    for (int index = 0; index < TwentyStack::kCellCount; ++index)
        effectImage(TwentyStack::cellOfIndex(index));
}

void TwentyBoardView::effectImage(PointGame cell) {
    Number& tile = tileOf(cell);
    // Effects end first, so that the coin takes over the tile's full size and not a scale from the
    // middle of a swell.
    tile.stopEffects();
    coins.throwCoin(*this, twentyPicture(stack.valueAt(cell)), stack.cornerOf(cell)).setScale(tile.getScale());
}

} // namespace kavrin
