/*
 * Splits a picture between a sprite, which holds the image and its tint, and the node around it,
 * which takes the scaling. The press and release effects share one action name, so they can be
 * stopped without touching the node's other actions. A flag remembers that such an effect has
 * changed the scale.
 */
#include "ui/GameImage.h"

#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr Color kDisabledTint{100, 100, 100};
constexpr float kScaleStepTime = 0.1f;
constexpr float kPressedScale = 0.9f;
constexpr float kSwollenScale = 1.17f;
constexpr std::string_view kScaleEffect = "scaleEffect";

} // namespace

void GameImage::setImage(std::string_view picture, From source) {
    removeAllChildren();
    sprite = add<CScaleSprite>(picture, source);
}

void GameImage::setVisible(bool shown) {
    Node::setVisible(shown);
    sprite->setVisible(shown);
}

void GameImage::setWidth(float width) {
    // Without a picture the width is 0, and the scale stays as it is.
    if (getWidth() > 0)
        setScaleX(width / getWidth());
}

void GameImage::setHeight(float height) {
    if (getHeight() > 0)
        setScaleY(height / getHeight());
}

// For a centred picture of 100 by 40 the corner is (-50, -20).
Rect GameImage::rect() const {
    const Vec2 shares = sprite->getAnchorPoint();
    const Vec2 corner = sprite->getPosition() - sprite->getContentSize().at(shares.x, shares.y);
    return {corner.x, corner.y, getWidth(), getHeight()};
}

void GameImage::setEnable(bool on) {
    enabled = on;
    sprite->setColor(on ? kWhite : kDisabledTint);
}

void GameImage::addEffectScaleSmaler() {
    runScaleEffect(scaleTo(kScaleStepTime, kPressedScale));
}

void GameImage::addEffectBubble() {
    runScaleEffect(sequence(scaleTo(kScaleStepTime, kSwollenScale), scaleTo(kScaleStepTime, 1),
                            call([this] { scaledByEffect = false; })));
}

void GameImage::runScaleEffect(Action effect) {
    scaledByEffect = true;
    setScale(1);
    runNamedAction(kScaleEffect, std::move(effect));
}

void GameImage::endScaleEffect() {
    // The flag spares a scale set by other means, such as `setWidth`, when the image leaves the
    // scene.
    if (!std::exchange(scaledByEffect, false))
        return;
    stopAction(kScaleEffect);
    setScale(1);
}

} // namespace kavrin
