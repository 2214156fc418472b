/*
 * Creates a sprite for each cell of the classic grid once. Loading a board only changes their
 * pictures, scales and visibility, so one object can show many boards in turn.
 */
#include "ballgame/sprites/MiniBoard.h"

#include "ballgame/board/CellCode.h"
#include "ballgame/sprites/BoardGrid.h"

#include <fmt/format.h>

namespace kavrin {

MiniBoard::MiniBoard(std::string_view picture, From source) : GameImage(picture, source) {
    const BoardGrid grid = BoardGrid::classic(rect());
    cellSize = grid.cellSize;
    for (const PointGame cell : grid.listCells())
        balls.emplace_back(add<GameImage>())->setPosition(grid.centreOf(cell));
    resetData();
}

// The codes are matched to the sprites by position, so the span must hold at least one for each
// sprite.
void MiniBoard::loadArrayBall(std::span<const int> codes) {
    for (std::size_t index = 0; index < balls.size(); ++index)
        updateBall(*balls[index], codes[index]);
}

void MiniBoard::updateBall(GameImage& ball, int code) const {
    ball.setVisible(isBallCode(code) || isNextBallCode(code));
    if (!ball.isVisible())
        return;
    ball.getImg().setPicture(sheetFrame(fmt::format("lineBall_0_{}.png", colourOfCode(code) - 1)));
    // A cell of 40 gets a ball 32 wide or a next ball 12 wide. The picture must be set before
    // this, as the scale depends on its width.
    ball.setScale((isBallCode(code) ? 0.8f : 0.3f) * cellSize / ball.getWidth());
}

void MiniBoard::resetData() {
    for (const auto& ball : balls)
        ball->setVisible(false);
}

} // namespace kavrin
