#pragma once

#include "core/PointGame.h"
#include "ui/GameText.h"
#include "ui/effects/CoinShower.h"

namespace kavrin {

class NumberTile;

/// What the boards of the drop and pop games share: a clipped grid of square cells counted from its lower left corner,
/// the timed steps of a turn, and the effects of a merge and of a lost game.
class NumberBoard : public Node {
public:
    /// The middle of a cell (column, row), which need not be one of the board's.
    Vec2 centreOf(PointGame cell) const;

protected:
    NumberBoard();

    /// The cell under a point of the board, if that lies within so many columns and rows.
    std::optional<PointGame> cellAt(Vec2 point, int columns, int rows) const;

    /// Steps run apart from the board's own actions, so that moving the board and ending a turn leave each other alone.
    /// One set up under a `Hush` runs under one.
    void runStep(float wait, std::function<void()> step);
    void stopSteps();

    /// Sparks rise from the tile.
    void playParticle(Vec2 place, int number) const;
    /// A number floats up and fades.
    void effectScore(int number, Vec2 place);
    /// The tile goes, and a brick of its colour jumps out of its cell.
    void effectImage(NumberTile& tile);
    void updateBricks(float dt) { coinEffects.update(dt); }
    void hideEffects();

    float cellSize = 0;

private:
    Ref<Node> steps = add();
    NodePool<GameText> scoreLabels;
    CoinShower coinEffects;
};

} // namespace kavrin
