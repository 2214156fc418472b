#pragma once

#include "ui/GameImage.h"

namespace kavrin {

/// The bomb that a finger carries from its counter to the block puzzle's board.
class DraggedBomb : public GameImage {
public:
    DraggedBomb();

    void pickUp(Vec2 finger);
    /// Rides above the finger, which would hide it.
    void follow(Vec2 finger);
    /// The point whose nearest cell corner tells which cell is hit.
    Vec2 getAim() const;
    void returnTo(Vec2 counter);

private:
    void onExit() override { setVisible(false); }
};

} // namespace kavrin
