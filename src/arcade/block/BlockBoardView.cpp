/*
 * Draws the board's values as a frame, a layer of squares and a layer of cells above them. Squares
 * and cells are both stored in the order of allCells, so indexOf finds either. The view does not
 * watch the board: refresh has to be called after its values change. The landing look is laid over
 * what refresh set and lasts until the next one. The board is held by reference and must outlive
 * the view.
 */
#include "arcade/block/BlockBoardView.h"

#include "arcade/block/ConfigData.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/NineSlice.h"
#include "ui/GameImage.h"

namespace kavrin {

namespace {

constexpr float kLandedShare = ConfigData::RATE_NORMAL_CELL * 0.8f;
constexpr int kPreviewOpacity = 100;
constexpr float kRingInterval = 0.05f;
constexpr float kPopInTime = 0.5f;
constexpr float kGreyInterval = 0.03f;
constexpr int kShakes = 2;

} // namespace

BlockBoardView::BlockBoardView(const BlockBoard& blockBoard, const BlockLayout& layout)
    : board(blockBoard), cellSize(layout.cellSize), frame(add<NineSlice>("480_800/brick/board.png")) {
    frame->setContentSize(layout.frame.size());
    frame->setPosition(layout.frame.centre());

    for (const PointGame cell : BlockBoard::allCells()) {
        const auto square = add<GameImage>("brick.png", From::Sheet);
        // Kept as a member because the pop-in ends at this scale and onExit restores it.
        squareScale = ConfigData::RATE_NORMAL_CELL * cellSize / square->getWidth();
        square->setPosition(layout.centreOf(cell));
        squares.push_back(square);
    }
    // One shading object is shared by all the cells.
    const auto grey = make<const Shading>(Shading{shaders().get("kShaderGrayProgram"), {}});
    for (const PointGame cell : BlockBoard::allCells())
        cells.emplace_back(add<Cell>(grey))->setPosition(layout.centreOf(cell));
}

void BlockBoardView::newGame() {
    for (const PointGame cell : BlockBoard::allCells()) {
        getCell(cell).newGame();
        // The larger coordinate is the ring's number: cell 2, 5 waits 5 times 0.05, or 0.25
        // seconds. The last ring starts at 0.35 and is done at 0.85.
        const float wait = kRingInterval * static_cast<float>(std::max(cell.x, cell.y));
        Node& square = *squares[BlockBoard::indexOf(cell)];
        square.setScale(0);
        square.runNamedAction("popIn", sequence(delay(wait), exponentialOut(scaleTo(kPopInTime, squareScale))));
    }
}

void BlockBoardView::refresh() {
    for (const PointGame cell : BlockBoard::allCells()) {
        Cell& shown = getCell(cell);
        shown.setBg(board.at(cell));
        // The preview is tested first, since isFilled is true for it as well. A free cell gets
        // opacity 0.
        if (board.isPreview(cell))
            shown.setLook(ConfigData::RATE_CURRENT_NEXT_CELL * cellSize, kPreviewOpacity);
        else
            shown.setLook(ConfigData::RATE_SETTLED_CELL * cellSize, board.isFilled(cell) ? 255 : 0);
    }
}

void BlockBoardView::showLanding(const std::vector<PointGame>& placed) const {
    for (const PointGame cell : placed) {
        // Starts at the preview's size but opaque, so that the block seems to sink from where the
        // preview showed it.
        getCell(cell).setLook(ConfigData::RATE_CURRENT_NEXT_CELL * cellSize, 255);
        getCell(cell).shrinkTo(kLandedShare * cellSize);
    }
}

void BlockBoardView::setWobbling(const std::vector<PointGame>& wanted) const {
    // Every cell is told yes or no, so one that wobbled before and is not in the list is told to
    // stop.
    for (const PointGame cell : BlockBoard::allCells())
        getCell(cell).doVibrate(std::ranges::find(wanted, cell) != wanted.end());
}

void BlockBoardView::shake() {
    if (Hush::isOn())
        return;
    // The turns of 2, -4 and 2 degrees add up to 0, so each round ends at the angle it began with.
    // Two rounds take 0.32 seconds.
    frame->runAction(repeat(sequence(rotateBy(0.04f, 2), rotateBy(0.08f, -4), rotateBy(0.04f, 2)), kShakes));
    for (const PointGame cell : board.filledCells())
        getCell(cell).doVibrateNTime(kShakes);
}

// The wait grows only for filled cells: 10 blocks start from 0 to 0.27 seconds and the result is
// 0.3. An empty board gives 0.
float BlockBoardView::endGame() const {
    float wait = 0;
    for (const PointGame cell : board.filledCells()) {
        getCell(cell).endGame(wait);
        wait += kGreyInterval;
    }
    return wait;
}

// A rattle or pop-in that has not finished would otherwise leave the frame tilted or the squares
// small.
void BlockBoardView::onExit() {
    frame->setRotation(0);
    for (const auto& square : squares)
        square->setScale(squareScale);
}

} // namespace kavrin
