/*
 * Moves one bomb image with the finger: `pickUp` shows it, `follow` keeps it above the touch, and
 * `returnTo` flies it to its counter, fades it out and hides it.
 */
#include "arcade/block/DraggedBomb.h"

#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kFingerClearance = 40;
constexpr float kAimShare = 0.4f;
constexpr float kReturnTime = 0.5f;
constexpr float kFadeTime = 0.5f;

} // namespace

DraggedBomb::DraggedBomb() : GameImage("brick/iconBomb.png", From::File) {
    GameImage::setVisible(false);
}

void DraggedBomb::pickUp(Vec2 finger) {
    // A return flight may still be running, and its fade and hide would act on the bomb now
    // carried.
    stopAllActions();
    setVisible(true);
    setOpacity(255);
    follow(finger);
}

void DraggedBomb::follow(Vec2 finger) {
    setPosition(finger + Vec2{0, getHeight() / 2 + kFingerClearance});
}

Vec2 DraggedBomb::getAim() const {
    return getPosition() - Vec2{getWidth(), getHeight()} * kAimShare;
}

void DraggedBomb::returnTo(Vec2 counter) {
    runAction(sequence(exponentialOut(moveTo(kReturnTime, counter)), fadeOut(kFadeTime), hide()));
}

} // namespace kavrin
