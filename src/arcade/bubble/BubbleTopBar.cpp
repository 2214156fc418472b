/*
 * Shows the score, the best and the next bubbles above the board. A new score is not set at once
 * but counted up or down by a delayed action on the score label, which calls itself again until
 * the figure is near enough to jump. `shownScore` holds the figure on display between these calls.
 * The next bubbles are made once and then only renumbered, placed and shown or hidden.
 */
#include "arcade/bubble/BubbleTopBar.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

#include <cstdlib>

namespace kavrin {

namespace {

constexpr float kMarginShare = 0.02f;
constexpr float kLabelScale = 0.6f;
constexpr Color kLabelColor{230, 230, 230};

constexpr float kNextWidthShare = 0.06f;
/// In widths of a next bubble.
constexpr float kNextPitch = 1.2f;

constexpr int kCountSteps = 10;
constexpr float kCountInterval = 0.01f;

} // namespace

BubbleTopBar::BubbleTopBar(float viewWidth, float y) : rowCentre{viewWidth / 2, y} {
    scoreLabel = addLabel("Score: 0", {kMarginShare * viewWidth, y});
    bestLabel = addLabel("Best: 0", scoreLabel->getPosition() - Vec2{0, 0.8f * scoreLabel->getHeight()});
    for (auto& bubble : nextBubbles)
        bubble = add<Bubble>(kNextWidthShare * viewWidth);
}

Ref<LabelBM> BubbleTopBar::addLabel(std::string_view text, Vec2 place) {
    auto label = add<LabelBM>(text, FontType::Normal60, 0, TextAlign::Left);
    label->setScale(kLabelScale);
    label->setColor(kLabelColor);
    // Anchored at the left edge, so a longer number grows to the right and the margin stays.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(place);
    return label;
}

// The score label keeps its old text, and a running count goes on, until `showScore` is called.
void BubbleTopBar::reset(int best) {
    shownScore = 0;
    showBest(best);
}

void BubbleTopBar::showScore(int score) {
    // Ends a count towards an older score, which would otherwise change `shownScore` in turns with
    // the new one.
    scoreLabel->stopAllActions();
    // At least 1, because a step of 0 would never arrive when the difference is under 10.
    const int step = std::max(std::abs(score - shownScore) / kCountSteps, 1);
    effectScore(score, score < shownScore ? -step : step);
}

void BubbleTopBar::effectScore(int score, int step) {
    // From 0 to 100 the step is 10: the label shows 10, 20 and so on to 70, and at 80 only two
    // steps are left, so it jumps to 100. An unchanged score takes one step off and is put right
    // in the same call.
    shownScore += step;
    if (std::abs(score - shownScore) > 2 * std::abs(step))
        scoreLabel->runAction(after(kCountInterval, [this, score, step] { effectScore(score, step); }));
    else
        shownScore = score;
    scoreLabel->setText("Score: " + GameUtility::toString(shownScore));
}

void BubbleTopBar::showBest(int best) {
    bestLabel->setText("Best: " + GameUtility::toString(best));
}

void BubbleTopBar::updateNextBall(std::span<const int> values) {
    // A shorter row than the last must leave no bubble over.
    for (const auto& bubble : nextBubbles)
        bubble->setState(BubbleState::Hidden);
    for (std::size_t index = 0; index < values.size(); ++index) {
        Bubble& bubble = *nextBubbles[index];
        // Three values stand at -1.3, -0.1 and 1.1 widths from `rowCentre`. There may be no more
        // values than `kMostNext`, as the index is not checked.
        const float widths = kNextPitch * (static_cast<float>(index) - static_cast<float>(values.size()) / 2) + 0.5f;
        bubble.setNumber(values[index]);
        bubble.setPos(rowCentre + Vec2{widths * bubble.getRealWidth(), 0});
        bubble.setState(BubbleState::Shown);
    }
}

} // namespace kavrin
