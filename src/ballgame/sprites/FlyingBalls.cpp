#include "ballgame/sprites/FlyingBalls.h"

#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace kavrin {

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kSwellTime = 0.2f;

} // namespace

void FlyingBalls::fly(int colour, float side, Vec2 from, Vec2 to, float wait) {
    GameImage& ball = effectBalls.take(*this);
    ball.getImg().setPicture(sheetFrame(GameUtility::getResourceBall(colour)));
    ball.setScale(side / ball.getWidth());
    ball.setPosition(from);

    const Vec2 swing{mix(0.2f, 1, GameUtility::getRandom()), mix(0.2f, 1, GameUtility::getRandom())};
    // A hushed ball goes back to the pool at once, having drawn its swing as any other would.
    if (Hush::isOn())
        return ball.setVisible(false);
    ball.runAction(sequence(delay(wait), sineInOut(bezierTo(kFlightTime, from, viewSize().at(swing.x, swing.y), to)),
                            scaleTo(kSwellTime, landingScale.value_or(1.2f * ball.getScale())), scaleTo(kSwellTime, 0),
                            hide()));
}

} // namespace kavrin
