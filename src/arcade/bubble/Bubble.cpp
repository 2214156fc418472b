/*
 * Draws one numbered bubble and runs its animations. setState is the common reset: it ends running
 * actions and restores scale, place and layering before a new state begins. The number and the
 * figure on the label are separate, so that a count can show values in between while number stays
 * unchanged until the end.
 */
#include "arcade/bubble/Bubble.h"

#include "arcade/bubble/BubbleTurn.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "ui/CScaleSprite.h"

namespace kavrin {

namespace {

/// How much of the bubble's width a number of one, two, three and more digits fills.
constexpr std::array kFigureShares{0.3f, 0.6f, 0.7f, 0.8f};
constexpr Vec2 kFigureAnchor{0.55f, 0.65f};

constexpr float kPulseScale = 0.8f;
constexpr float kPulseTime = 0.5f;
constexpr int kCountSteps = 10;
constexpr float kCountInterval = 0.05f;

} // namespace

Bubble::Bubble(float diameter) : picture(add<Sprite>()), label(add<LabelBM>("0", FontType::Bold80)), width(diameter) {
    label->setAnchorPoint(kFigureAnchor);
    setNumber(1);
    setState(BubbleState::Hidden);
}

void Bubble::setNumber(int value) {
    number = value;
    picture->setPicture(findPicture(GameUtility::getTextureColor(value), From::File));
    picture->setContentSize({width, width});
    showFigure(value);
}

void Bubble::showFigure(int figure) {
    const std::string text = GameUtility::toString(figure);
    const std::size_t digits = std::min(text.size(), kFigureShares.size());
    // Measured on zeros, so that all numbers of one length come out the same size.
    label->setText(std::string(digits, '0'));
    // A bubble 70 wide showing 16 is measured as 00 and scaled until that is 42 wide, a share of
    // 0.6. The real text goes in only after the measuring.
    label->setScale(width * kFigureShares[digits - 1] / label->getWidth());
    label->setText(text);
}

void Bubble::setPos(Vec2 place) {
    home = place;
    setPosition(place);
}

void Bubble::setState(BubbleState state) {
    // Pulsing, growing and sliding can be cut short at any moment, so everything they alter is put
    // back here.
    stopAllActions();
    setScale(1);
    setPosition(home);
    setLayered(true);
    setVisible(state != BubbleState::Hidden);
    if (state == BubbleState::Selected)
        runAction(forever(sequence(scaleTo(kPulseTime, kPulseScale), scaleTo(kPulseTime, 1))));
    else if (state == BubbleState::Counting)
        updateNumber(number);
}

// Both target and step follow from number, so they are the same in every round and only shown
// advances. The last round sets target itself, since the whole-number step may not divide the
// distance evenly. The timer is an action of this bubble, so any setState ends the count.
void Bubble::updateNumber(int shown) {
    const int target = kBubbleGrowth * number;
    const int step = (target - number) / kCountSteps;
    shown += step;
    if (target - shown < 2 * step)
        return setNumber(target);
    showFigure(shown);
    runAction(after(kCountInterval, [this, shown] { updateNumber(shown); }));
}

void Bubble::grow(float wait, float duration) {
    // Must precede setScale(0), because setState puts the scale back to 1.
    setState(BubbleState::Shown);
    setScale(0);
    runAction(sequence(delay(wait), backOut(scaleTo(duration, 1))));
}

// Leaves the bubble hidden away from home and out of its layer; the next setState brings it back.
void Bubble::vanishInto(Vec2 place, float duration) {
    setLayered(false);
    runAction(sequence(moveTo(duration, place), hide()));
}

} // namespace kavrin
