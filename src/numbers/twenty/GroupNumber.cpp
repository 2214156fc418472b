/*
 * Shows a number as a picture with a label over it, and animates the step to the next one. The
 * value changes at once, while the picture and label catch up when the label has shrunk to
 * nothing.
 */
#include "numbers/twenty/GroupNumber.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "numbers/twenty/Number.h"
#include "ui/LabelBM.h"

#include <array>

namespace kavrin {

namespace {

constexpr std::array kRingWaits{0.0f, 0.1f, 0.2f};
constexpr float kRingTime = 0.5f;
constexpr float kRingScale = 10;
constexpr float kSwapWait = 0.2f;
constexpr float kShrinkTime = 0.4f;
constexpr float kGrowTime = 0.5f;

} // namespace

GroupNumber::GroupNumber() : label(add<LabelBM>("", FontType::Bold80)) {
    label->setAnchorPoint({0.5f, 0.65f});
    setNumber(0);
    // The size can be taken only now, since setNumber has just given the picture its content.
    Node::setContentSize(picture->getContentSize());
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void GroupNumber::setNumber(int number) {
    value = number;
    rings->removeAllChildren();
    // Stopping the label also drops the pending swap. It may have been caught at any size, even 0,
    // so its scale is put back before the value is shown.
    label->stopAllActions();
    label->setScale(1, 1);
    showValue();
}

void GroupNumber::increaseNumber() {
    ++value;
    for (const float wait : kRingWaits)
        sendRing(wait);
    // The swap comes after 0.2 s of waiting and 0.4 s of shrinking, and the new number is fully
    // grown at 1.1 s. showValue reads the value at that moment, so it shows the latest one.
    label->runNamedAction("countUp", sequence(delay(kSwapWait), backIn(scaleTo(kShrinkTime, 0)),
                                              call([this] { showValue(); }), bounceOut(scaleTo(kGrowTime, 1))));
}

void GroupNumber::showValue() {
    picture->setPicture(twentyPicture(value));
    label->setText(GameUtility::toString(value));
}

void GroupNumber::sendRing(float wait) {
    const auto ring = rings->add<Sprite>("480_800/bgNumber.png");
    ring->setVisible(false);
    // Each ring stays hidden through its wait and removes itself after fading, so none pile up.
    ring->runAction(
        sequence(delay(wait), show(), spawn(scaleTo(kRingTime, kRingScale), fadeOut(kRingTime)), removeSelf()));
}

} // namespace kavrin
