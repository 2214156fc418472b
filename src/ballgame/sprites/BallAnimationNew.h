#pragma once

#include "ballgame/sprites/BallSprite.h"

namespace kavrin {

/// A ball in the player's skin, or a brick, animated with actions.
class BallAnimationNew : public BallSprite {
public:
    using BallSprite::BallSprite;

    /// Sets the place of rest too.
    void setPos(Vec2 place);
    Vec2 getHome() const { return home; }
    /// Takes its size at rest from a cell and the player's ball size. A next ball keeps its size until it is drawn
    /// again.
    void fitToCell(float side);
    void applyBrightness();

    void setIdBall(int code) override;
    int getIdBall() const { return idBall; }
    void setState(BallState next) override;

    void animationNewGame();
    /// A hop, which leaves running whatever else plays.
    void effectEndGame(float wait) override;
    /// A brick trembles and goes.
    void doBreak();
    /// The shake after a refused move; the selected ball goes on jumping.
    void effectVibrate();

private:
    void showPicture(int colourOrBrick);
    void jump();
    float getRestingScale() const;

    int idBall = 0;
    Vec2 home;
    float cellSize = 0;
    float baseScale = 1;
};

} // namespace kavrin
