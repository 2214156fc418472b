/*
 * Walks through a fixed list of hints, each with a text and the one cell to touch next.
 * `tutorialStep` is the index into that list, and empty means that the tutorial is not running. A
 * selection moves on at once, a refusal after a pause, and a real move only when `onTurnEnded`
 * reports that its turn has been shown. After the last hint it stops itself and calls `finish`.
 */
#include "arcade/bubble/BubbleTutorial.h"

#include "arcade/bubble/BubbleBoardView.h"
#include "engine/actions/Actions.h"
#include "ui/Toast.h"

namespace kavrin {

namespace {

struct Hint {
    std::string_view text;
    PointGame cell;
};

/// In pairs: a bubble, and where it goes. The third move is refused, and the fourth opens the way for it.
constexpr Hint kHints[]{
    {"Touch it to select", {0, 4}}, {"Touch empty cell to move", {2, 3}},
    {"Touch it", {2, 5}},           {"Connect at least 4 bubble to get point", {3, 2}},
    {"Touch it", {3, 5}},           {"Try touch empty cell", {0, 8}},
    {"Touch it", {1, 7}},           {"Touch empty cell to move", {3, 6}},
    {"Touch it", {3, 5}},           {"Try touch empty cell", {0, 8}},
};

/// Of the hand's picture. The hand stands and pulses on it.
constexpr Vec2 kFingertip{0.4f, 0.96f};

constexpr float kHintTime = 2;
/// Time to read why a move was refused.
constexpr float kRefusalPause = 2;
constexpr float kPulseScale = 0.8f;
constexpr float kPulseTime = 0.5f;

} // namespace

BubbleTutorial::BubbleTutorial(const BubbleBoardView& boardView, std::function<void()> onFinished)
    : board(boardView), finish(std::move(onFinished)), hand(add<Sprite>("480_800/bubble/iconHand.png")) {
    hand->setAnchorPoint(kFingertip);
}

void BubbleTutorial::start() {
    // From here on only the first cell is wanted, though no hint shows yet.
    tutorialStep = 0;
}

void BubbleTutorial::stop() {
    tutorialStep.reset();
    hideHint();
}

std::optional<PointGame> BubbleTutorial::getWantedCell() const {
    return tutorialStep ? std::optional(kHints[*tutorialStep].cell) : std::nullopt;
}

std::optional<Vec2> BubbleTutorial::getFingertip() const {
    // The hand is anchored at this same point, so its pulsing does not shift the result.
    const Vec2 tip = hand->getContentSize().at(kFingertip.x, kFingertip.y);
    return hand->isVisible() ? std::optional(hand->toWorld(tip)) : std::nullopt;
}

void BubbleTutorial::onTouched(BubbleTouch outcome) {
    if (!tutorialStep)
        return;
    // Comes before the wait below is started, because it stops every action of the hand.
    hideHint();
    if (outcome == BubbleTouch::Selected) {
        advance();
    } else if (outcome == BubbleTouch::Refused) {
        // Steps on without looking for the end of the list, so a refused move must not be the last
        // hint. The next cell is wanted at once, and touching it during the pause cancels the
        // wait.
        ++*tutorialStep;
        hand->runAction(after(kRefusalPause, [this] { showTutorial(); }));
    }
}

void BubbleTutorial::onTurnEnded() {
    if (tutorialStep)
        advance();
}

void BubbleTutorial::advance() {
    if (++*tutorialStep < std::size(kHints))
        return showTutorial();
    // Stopped first, so that `finish` finds no wanted cell and no hand on the board.
    stop();
    finish();
}

void BubbleTutorial::showTutorial() {
    // The call may come late, from a dialog, when the tutorial has already been stopped.
    if (!tutorialStep)
        return;
    const Hint& hint = kHints[*tutorialStep];
    Toast::makeToast(kHintTime, hint.text);
    setPosIconHand(hint.cell);
}

void BubbleTutorial::setPosIconHand(PointGame cell) {
    hand->stopAllActions();
    hand->setVisible(true);
    // The last pulse may have been cut off while the hand was small.
    hand->setScale(1);
    hand->setPosition(board.centreOf(cell));
    hand->runAction(forever(sequence(scaleTo(kPulseTime, kPulseScale), scaleTo(kPulseTime, 1))));
}

void BubbleTutorial::hideHint() {
    hand->stopAllActions();
    hand->setVisible(false);
}

} // namespace kavrin
