/*
 * Shows a cell's code as a skin picture and plays its states as engine actions on scale and
 * position. The actions work from two stored values, `home` for the place and `baseScale` for a
 * full ball's size, so `setPos` and `fitToCell` have to come before any state is played. Most
 * animations first stop what is running, as two actions on the same property would pull against
 * each other. Those that leave others running do so on purpose.
 */
#include "ballgame/sprites/BallAnimationNew.h"

#include "ballgame/board/CellCode.h"
#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

using GameUtility::getRandom;

constexpr float kSmallScale = 0.4f;
constexpr float kSmallTime = 0.3f;
constexpr float kSwellTime = 0.5f;
constexpr float kLongestGrowthWait = 0.3f;
constexpr float kLongestPopInWait = 0.5f;
constexpr float kJumpShare = 0.16f;
constexpr Vec2 kHop{0, 20};

constexpr int kShakeSteps = 4;
constexpr float kShakeSpan = 5;

constexpr float kBreakWait = 0.3f;
constexpr int kBreakTrembles = 4;
constexpr float kTrembleTime = 0.06f;

} // namespace

void BallAnimationNew::setPos(Vec2 place) {
    home = place;
    setPosition(place);
}

void BallAnimationNew::fitToCell(float side) {
    cellSize = side;
    // The new size is stored even when the early return below leaves the picture as it is, so a
    // next ball that grows later swells to the new size.
    baseScale = side * game->scaleBall / getWidth();
    if (!isBallCode(idBall) || !isVisible())
        return;
    setScale(baseScale);
    // The running jump was built from the old scale and is built again.
    if (state == BallState::Selected)
        jump();
}

void BallAnimationNew::applyBrightness() {
    const auto grey = static_cast<std::uint8_t>(game->brightBall * 255);
    setColor({grey, grey, grey});
}

void BallAnimationNew::setIdBall(int code) {
    idBall = code;
    if (isBrickCode(code)) {
        // Clearing comes first, because it also hides the sprite, which `showPicture` then makes
        // visible again. A brick has no state of its own and stands at rest.
        clear();
        showPicture(code);
        setPosition(home);
        setScale(getRestingScale());
    } else if (isBallCode(code) || isNextBallCode(code)) {
        showPicture(colourOfCode(code));
        setState(isBallCode(code) ? BallState::Rest : BallState::Small);
    } else {
        setVisible(false);
    }
}

void BallAnimationNew::showPicture(int colourOrBrick) {
    // From the sheet, so that a whole board is one draw call.
    getImg().setPicture(sheetFrame(GameUtility::getResourceBall(colourOrBrick)));
    applyBrightness();
    setVisible(true);
}

// Depends on `idBall` and `state`, so both must be set before it is asked. A brick fills its cell
// whatever the player's ball size; a next ball gets 0.4 of a full ball.
float BallAnimationNew::getRestingScale() const {
    if (isBrickCode(idBall))
        return cellSize / getWidth();
    return state == BallState::Small ? baseScale * kSmallScale : baseScale;
}

void BallAnimationNew::setState(BallState next) {
    const BallState earlier = std::exchange(state, next);
    switch (next) {
    case BallState::Selected:
        jump();
        break;
    // The turn waits 0.16 seconds for a growth, but the swelling alone takes 0.5 after a random
    // delay. The redraw therefore asks for rest midway, and stopping the actions here would cut
    // the growth short.
    case BallState::Rest:
        // A growing ball finishes its growth.
        if (earlier != BallState::Growing) {
            stopAllActions();
            setScale(baseScale);
        }
        setPosition(home);
        break;
    case BallState::Eaten:
        setVisible(false);
        break;
    case BallState::Small:
        stopAllActions();
        setPosition(home);
        setScale(0);
        runAction(scaleTo(kSmallTime, getRestingScale()));
        break;
    case BallState::Growing:
        stopAllActions();
        runAction(sequence(delay(kLongestGrowthWait * getRandom()), backOut(scaleTo(kSwellTime, baseScale))));
        break;
    }
}

// One rise of 0.2 seconds leads into an endless loop of 0.8 seconds: down below `home`, a short
// squash, and up again. A squash of 0.2 draws the ball 1.2 times as wide and 0.8 times as high; a
// lift of 1 is the full height above `home`, and -1 the same distance below.
void BallAnimationNew::jump() {
    const float height = kJumpShare * getWidth() * baseScale;
    const auto pose = [&](float duration, float squash, float lift, Action (*ease)(Action)) {
        return spawn(scaleTo(duration, baseScale * (1 + squash), baseScale * (1 - squash)),
                     ease(moveTo(duration, home + Vec2{0, lift * height})));
    };
    stopAllActions();
    runAction(sequence(
        pose(0.2f, 0.2f, 1, sineOut),
        forever(sequence(pose(0.4f, 0, -1, sineIn), pose(0.1f, 0.2f, -0.6f, sineIn), pose(0.3f, 0.1f, 1, sineOut)))));
}

void BallAnimationNew::animationNewGame() {
    stopAllActions();
    setScale(0);
    runAction(sequence(delay(kLongestPopInWait * getRandom()), backOut(scaleTo(kSwellTime, getRestingScale()))));
}

void BallAnimationNew::effectEndGame(float wait) {
    // Both moves are relative and cancel out, so the ball ends where it began.
    runAction(sequence(delay(wait), moveBy(0.2f, kHop), bounceOut(moveBy(0.5f, -kHop))));
}

// The brick goes after 0.78 seconds: a wait of 0.3, then four trembles of 0.12 each.
void BallAnimationNew::doBreak() {
    const float size = getRestingScale();
    const Action tremble = sequence(scaleTo(kTrembleTime, 1.1f * size), scaleTo(kTrembleTime, size));
    stopAllActions();
    runAction(sequence(delay(kBreakWait), repeat(tremble, kBreakTrembles), hide()));
}

void BallAnimationNew::effectVibrate() {
    if (state == BallState::Selected)
        return;
    // A next ball is left out: its scaling up goes on during the shake, and it must not take the
    // full size.
    if (state == BallState::Rest || state == BallState::Growing) {
        stopAllActions();
        setScale(baseScale);
    }
    std::vector<Action> steps;
    for (int step = 0; step < kShakeSteps; ++step) {
        // Each offset is taken from `home` and not from the step before, so the shake cannot
        // drift. The last step puts the ball back exactly.
        const Vec2 offset{0.5f - getRandom(), 0.5f - getRandom()};
        steps.push_back(moveTo(0.01f + 0.004f * getRandom(), home + offset * kShakeSpan));
    }
    steps.push_back(call([this] { setPosition(home); }));
    runAction(sequence(std::move(steps)));
}

} // namespace kavrin
