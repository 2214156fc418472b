/*
 * Lays a number badge over a bonus picture, and dims or pulses the whole. Count and dimming are
 * set separately, so a caller keeps them in step. `pulsing` remembers that a pulse was started,
 * and leaving the scene ends it.
 */
#include "arcade/block/BonusCounter.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr float kBadgeHeight = 30;
constexpr int kBadgeOpacity = 150;
constexpr int kDimOpacity = 100;
constexpr int kPulses = 100;
constexpr std::string_view kPulse = "pulse";

} // namespace

BonusCounter::BonusCounter(std::string_view picture) : GameImage(picture, From::File) {
    const auto badge = add<NineSlice>("480_800/brick/bgNumber.png");
    badge->setContentSize({getWidth(), kBadgeHeight});
    badge->setPosition(0, (kBadgeHeight - getHeight()) / 2);
    badge->setOpacity(kBadgeOpacity);
    countText = add<GameText>("0", 22);
    countText->setOutline(kCaptionOutline, 2);
    countText->setPosition(0, badge->getPositionY() + 3);
}

void BonusCounter::setCount(int count) {
    countText->setText(GameUtility::toString(count));
}

void BonusCounter::setInStock(bool inStock) {
    setOpacity(inStock ? 255 : kDimOpacity);
}

void BonusCounter::pulse() {
    pulsing = true;
    // One beat takes 0.4 seconds, so the pulse runs for 40 seconds unless stopped.
    runNamedAction(kPulse, repeat(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)), kPulses));
}

void BonusCounter::stopPulse() {
    // Without a pulse the scale is left alone. Otherwise it returns to 1, since the action may be
    // cut off in the middle of a beat.
    if (!std::exchange(pulsing, false))
        return;
    stopAction(kPulse);
    setScale(1);
}

void BonusCounter::onExit() {
    GameImage::onExit();
    stopPulse();
}

} // namespace kavrin
