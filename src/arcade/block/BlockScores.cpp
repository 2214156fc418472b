/*
 * Shows the score and the best, letting the score climb in steps. `show` sets the target and the
 * step, and `effectScore` adds that step and schedules itself again until the rest is small enough
 * for `showAtOnce` to finish. `showAtOnce` also ends a running count, so a reset or an exit leaves
 * the true score on the panel.
 */
#include "arcade/block/BlockScores.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "ui/ScorePanel.h"

namespace kavrin {

namespace {

constexpr ScorePanel::Style kPanelStyle{{150, 50}, 14, 25, 0.9f};
constexpr int kCountSteps = 10;
constexpr float kCountInterval = 0.05f;

void write(const ScorePanel& panel, int value) {
    panel.getValueText().setText(GameUtility::toString(value));
}

} // namespace

BlockScores::BlockScores(float y)
    : scorePanel(add<ScorePanel>("480_800/brick/bgScore.png", "SCORE", kPanelStyle)),
      bestPanel(add<ScorePanel>("480_800/brick/bgBest.png", "BEST", kPanelStyle)) {
    scorePanel->setPosition(0.6f * kPanelStyle.size.width, y);
    bestPanel->setPosition(scorePanel->getPositionX() + 1.1f * kPanelStyle.size.width, y);
}

void BlockScores::reset() {
    score = 0;
    showAtOnce();
}

void BlockScores::show(int newScore, int best) {
    score = newScore;
    // From 0 to 250 the step is 25: the panel shows 25 to 175, then jumps to 250 once only two
    // steps are left. The minimum of 1 keeps small gains moving.
    effectScore(std::max((score - shownScore) / kCountSteps, 1));
    write(*bestPanel, best);
}

void BlockScores::effectScore(int step) {
    shownScore += step;
    if (score - shownScore <= 2 * step)
        return showAtOnce();
    write(*scorePanel, shownScore);
    runNamedAction("count", after(kCountInterval, [this, step] { effectScore(step); }));
}

void BlockScores::showAtOnce() {
    stopAllActions();
    shownScore = score;
    write(*scorePanel, score);
}

} // namespace kavrin
