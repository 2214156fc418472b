#pragma once

#include "ballgame/sprites/BoardGrid.h"
#include "ui/GameImage.h"

namespace kavrin {

/// The two steps that teach block mode: a hand points at a cell, and no other cell takes a touch.
class BrickTutorial : public Node {
public:
    explicit BrickTutorial(const BoardGrid& grid);

    void start();
    void stop();

    /// Whether a touch on the cell goes through to the game. The one that a step asks for completes it.
    bool admit(PointGame cell);

private:
    void beginStep(int step);
    void doTutorial();
    void showHand(Vec2 place);

    BoardGrid grid;
    Ref<GameImage> hand;
};

} // namespace kavrin
