/*
 * Plays each ball state as a strip of numbered frames. `setState` shows a strip's first frame, and
 * `update` steps on from there once enough time has gathered. When a strip runs out, `update`
 * itself picks the state that follows, so a caller only starts an animation.
 */
#include "ballgame/sprites/BallAnimation.h"

#include "ballgame/board/CellCode.h"
#include "engine/actions/Actions.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

/// The frames of one state.
struct Strip {
    int firstFrame;
    int frameCount = 1;
    float frameInterval = 0;
    int direction = 1;
};

constexpr Strip stripOf(BallState state) {
    switch (state) {
    case BallState::Selected:
        return {1, 7, 0.08f};
    case BallState::Eaten:
        return {8, 10, 0.07f};
    case BallState::Small:
        return {21};
    case BallState::Growing:
        // Runs backwards, through frames 22, 21, 20, 19 and 18, before the ball comes to rest on
        // frame 1.
        return {22, 5, 0.03f, -1};
    case BallState::Rest:
        break;
    }
    return {1};
}

} // namespace

BallAnimation::BallAnimation() {
    showFrame(1);
}

void BallAnimation::setIdBall(int code) {
    setVisible(isBallCode(code) || isNextBallCode(code));
    if (!isVisible())
        return;
    frameBase = fmt::format("balls{}", colourOfCode(code));
    setState(isBallCode(code) ? BallState::Rest : BallState::Small);
}

void BallAnimation::setState(BallState next) {
    state = next;
    frameIndex = 0;
    showFrame(stripOf(state).firstFrame);
}

void BallAnimation::effectEndGame(float wait) {
    runAction(after(wait, [this] { setState(BallState::Eaten); }));
}

void BallAnimation::update(float dt) {
    const Strip strip = stripOf(state);
    if (!getVisible() || strip.frameCount == 1)
        return;
    elapsed += dt;
    if (elapsed <= strip.frameInterval)
        return;
    elapsed = 0;

    if (++frameIndex < strip.frameCount) {
        showFrame(strip.firstFrame + frameIndex * strip.direction);
        return;
    }
    // The visibility is set first, while `state` still names the strip that ended. An eaten ball
    // hides and then returns to rest unseen; a selected one starts its strip over.
    setVisible(state != BallState::Eaten);
    setState(state == BallState::Selected ? BallState::Selected : BallState::Rest);
}

void BallAnimation::showFrame(int frame) {
    getImg().setPicture(sheetFrame(fmt::format("{}{}.png", frameBase, frame)));
}

} // namespace kavrin
