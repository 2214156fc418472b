/*
 * Leads the player through kSteps one at a time, with a bubble of text and a hand, ripples or a
 * highlight at the cell. The counter step decides both what is shown and what checkCanAction lets
 * through. Read steps move on by the Next button built here, while Open and Flag steps stay until
 * advance is called from outside. The node needs a parent before a step is shown, because the
 * bubble is kept within the parent's height.
 */
#include "arcade/bomb/GroupBombHelp.h"

#include "arcade/bomb/BombNavigation.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr std::string_view kHoldText = "Touch and hold in 0.5s to mark bomb in this cell";
// The last two cells lie in columns 0 and 1, which is why their bubbles stand on the right. The
// order matters, since step indexes this table.
constexpr std::array<BombHelpStep, 7> kSteps{{
    {{3, 2}, HelpType::Open, "Touch cell to open", 0.5f},
    {{2, 4}, HelpType::Read, "There is 1 bomb surround this cell.", 1},
    {{3, 4}, HelpType::Flag, kHoldText, 0.5f},
    {{4, 3}, HelpType::Read, "There is 2 bombs surround this cell.", 1},
    {{4, 4}, HelpType::Flag, kHoldText, 0.5f},
    {{2, 0}, HelpType::Flag, kHoldText, 1, true},
    {{0, 1}, HelpType::Flag, kHoldText, 1, true},
}};

constexpr std::string_view kBubbleOnLeft = "480_800/bgBubble.png";
constexpr std::string_view kBubbleOnRight = "480_800/bgBubbleLeft.png";
constexpr Size kBubbleSize{220, 100};
constexpr float kTextWidth = 200;
constexpr Vec2 kHandApproach{100, 100};

constexpr float kBubbleTime = 0.5f;
constexpr float kHandSlideTime = 0.2f;
constexpr float kHandRestTime = 0.5f;
constexpr float kRippleTime = 0.5f;
constexpr float kRippleInterval = 0.1f;
constexpr float kNextPulseTime = 0.2f;

} // namespace

GroupBombHelp::GroupBombHelp(CellLocator locator, std::function<void()> whenFinished)
    : locate(std::move(locator)), onFinished(std::move(whenFinished)), highlight(add<Sprite>("480_800/ce2ll.png")) {
    for (auto& ripple : ripples)
        ripple = add<Sprite>("480_800/touchEffect.png");

    bubble = add<NineSlice>(kBubbleOnLeft);
    bubble->setContentSize(kBubbleSize);
    // With its bottom right corner at (110, -50), the 220 by 100 bubble is centred on this node,
    // yet it grows out of that corner when it is scaled.
    bubble->setAnchorPoint({1, 0});
    bubble->setPosition(kBubbleSize.at(0.5f, -0.5f));
    bubbleText = bubble->add<BombText>("", 16);
    bubbleText->setArea({kTextWidth, 0}, VerticalAlign::Middle);
    bubbleText->setPosition(kBubbleSize.at(0.5f, 0.55f));

    nextButton = add<Button>(pictureFile("480_800/btnNext.png"), [this] {
        GameSound::playClick();
        advance();
    });
    nextButton->setPositionY(-(kBubbleSize.height + nextButton->getContentSize().height) / 2);

    hand = add<Sprite>("480_800/hand1.png");
    hand->setAnchorPoint({0.1f, 0.9f});
}

// The steps

void GroupBombHelp::rewind() {
    step = -1;
    hideHelp();
}

// After the last step the counter reaches 7, getStep gives null and onFinished runs. A further
// call without a rewind would run it again.
void GroupBombHelp::advance() {
    ++step;
    hideHelp();
    if (const BombHelpStep* next = getStep())
        showHelp(*next);
    else
        onFinished();
}

const BombHelpStep* GroupBombHelp::getStep() const {
    return step >= 0 && step < std::ssize(kSteps) ? &kSteps[step] : nullptr;
}

// Takes row before column, as PointGame does here. In the first step only Open on row 3, column 2
// passes; a Flag there is refused. In a Read step both Open and Flag are refused, and so is
// everything before the first step while the node is visible.
bool GroupBombHelp::checkCanAction(int row, int column, HelpType type) const {
    const BombHelpStep* asked = getStep();
    return !isVisible() || (asked && asked->type == type && asked->cell == PointGame{row, column});
}

// The guidance

void GroupBombHelp::hideHelp() {
    // Pieces are shown by delayed actions, so hiding them is not enough: an action left from the
    // step before could bring its piece back.
    cleanUp();
    for (const auto& piece : getChildren())
        piece->setVisible(false);
}

void GroupBombHelp::showHelp(const BombHelpStep& shown) {
    const Vec2 target = locate(shown.cell);
    showBubble(shown, target);
    // This has to follow showBubble, which moves this node: the same scene position has other
    // local coordinates before and after the move.
    const Vec2 place = toLocal(target);
    switch (shown.type) {
    case HelpType::Open:
        return showHandTap(place, shown.wait);
    case HelpType::Flag:
        return showHandHold(place, shown.wait);
    case HelpType::Read:
        nextButton->runAction(after(shown.wait, [this] { actionNext(); }));
        return showRect(place, shown.wait);
    }
}

void GroupBombHelp::showBubble(const BombHelpStep& shown, Vec2 target) {
    Vec2 place = target + (shown.onRight ? kBubbleSize.at(0.55f, 0.65f) : kBubbleSize.at(-0.55f, 0.55f));
    // Kept under the top bar, it slides aside as far as it comes down, so that its tail still points at the cell.
    const float highest = getParent()->getContentSize().height - BombNavigation::kTopBarHeight - kBubbleSize.height / 2;
    // If highest is 700 and place.y is 730, drop is 30 and a bubble on the left moves by (-30,
    // -30), one on the right by (30, -30).
    if (const float drop = place.y - highest; drop > 0)
        place += Vec2{shown.onRight ? drop : -drop, -drop};
    setPosition(place);
    bubbleText->setText(shown.text);
    bubble->setPicture(pictureFile(shown.onRight ? kBubbleOnRight : kBubbleOnLeft));
    bubble->setScale(0);
    bubble->runAction(sequence(delay(shown.wait), show(), backOut(scaleTo(kBubbleTime, 1))));
}

void GroupBombHelp::showHandTap(Vec2 place, float wait) {
    hand->runAction(
        forever(sequence(delay(wait + kHandSlideTime), show(), moveTo(0, place + kHandApproach),
                         moveTo(kHandSlideTime, place), delay(kHandRestTime), hide(), delay(kHandRestTime))));
}

void GroupBombHelp::showHandHold(Vec2 place, float wait) {
    hand->setPosition(place);
    hand->runAction(sequence(delay(wait), show()));
    // The ripples are made visible at once but at scale 0, so nothing is seen until effectTouch.
    // As wait grows on the way, a wait of 0.5 starts them at 0.5, 0.6 and 0.7 seconds.
    for (const auto& ripple : ripples) {
        ripple->setVisible(true);
        ripple->setPosition(place);
        ripple->setScale(0);
        ripple->runAction(sequence(delay(wait), call(effectTouch)));
        wait += kRippleInterval;
    }
}

void GroupBombHelp::showRect(Vec2 place, float wait) {
    highlight->setPosition(place);
    highlight->runAction(sequence(delay(wait), show()));
}

void GroupBombHelp::actionNext() {
    nextButton->setVisible(true);
    nextButton->runAction(forever(sequence(scaleTo(kNextPulseTime, 1.1f), scaleTo(kNextPulseTime, 1))));
}

void GroupBombHelp::effectTouch(Node& ripple) {
    // Every round ends at full size and faded out, so scale and opacity are reset first; this also
    // clears what an interrupted round left behind.
    ripple.runAction(forever(sequence(scaleTo(0, 0), fadeIn(0), spawn(scaleTo(kRippleTime, 1), fadeOut(kRippleTime)))));
}

} // namespace kavrin
