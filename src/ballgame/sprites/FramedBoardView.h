#pragma once

#include "ballgame/sprites/BallAnimation.h"
#include "ballgame/sprites/BoardView.h"

namespace kavrin {

/// A board in the old look, whose balls ignore the player's skin and colours.
class FramedBoardView : public BoardView {
public:
    FramedBoardView(const BoardData& board, const BoardGrid& grid);

    BallAnimation& ballAt(PointGame cell) const override { return *balls[indexOf(cell)]; }

    void showGameOver(std::function<void()> onEnd) override;
    void update(float dt) override;

private:
    void dressMovingBall(int colour) override;

    std::vector<Ref<BallAnimation>> balls;
};

} // namespace kavrin
