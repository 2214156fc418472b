/*
 * Creates one sprite for each cell up front and keeps them for the life of the view, as this
 * look's grid is set once. The frames of the game are passed on to every sprite.
 */
#include "ballgame/sprites/FramedBoardView.h"

#include "engine/actions/Actions.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

constexpr float kVanishingTime = 1.5f;

std::string previewFrame(int colour) {
    return fmt::format("next_0{}.png", colour);
}

} // namespace

FramedBoardView::FramedBoardView(const BoardData& board, const BoardGrid& grid) : BoardView(board, previewFrame) {
    setGrid(grid);
    // The sprites are stored in the row-by-row order of the cells, which is the order that
    // `indexOf` counts in when `ballAt` looks one up.
    for (const PointGame cell : getCells()) {
        const auto& ball = balls.emplace_back(add<BallAnimation>());
        ball->setScale(grid.cellSize / ball->getWidth());
        ball->setPosition(grid.centreOf(cell));
    }
}

void FramedBoardView::dressMovingBall(int colour) {
    // Colour 1 takes ball_0.png here, while its preview is next_01.png.
    getMovingBall().setLook(fmt::format("ball_{}.png", colour - 1), getGrid().cellSize / 2);
}

void FramedBoardView::showGameOver(std::function<void()> onEnd) {
    startEndWave(0.06f, 0.02f);
    runAction(after(kVanishingTime, std::move(onEnd)));
}

void FramedBoardView::update(float dt) {
    for (const auto& ball : balls)
        ball->update(dt);
}

} // namespace kavrin
