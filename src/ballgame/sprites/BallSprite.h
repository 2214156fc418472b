#pragma once

#include "ui/GameImage.h"

namespace kavrin {

enum class BallState { Selected = 0, Rest = 1, Eaten = 2, Small = 3, Growing = 4 };

/// What one cell of a line ball board shows, in either look.
class BallSprite : public GameImage {
public:
    using GameImage::GameImage;

    /// Shows a cell code, a ball at rest and a next ball small, or hides for a code that has no picture.
    virtual void setIdBall(int code) = 0;
    virtual void setState(BallState next) = 0;
    BallState getState() const { return state; }

    /// The ball's part in the end of a game, after a wait.
    virtual void effectEndGame(float wait) = 0;

    /// Cuts short whatever is playing and leaves the cell empty.
    void clear() {
        stopAllActions();
        state = BallState::Rest;
        setVisible(false);
    }

protected:
    BallState state = BallState::Rest;
};

} // namespace kavrin
