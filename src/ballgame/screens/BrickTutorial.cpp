/*
 * Leads the player through a chain of touches. Each step waits for its delay, then points a hand
 * at a cell and shows a text, while `admit` holds back touches on other cells. The active flag and
 * the step live in the game client, and the cells, texts and delays come from its tutorial table.
 */
#include "ballgame/screens/BrickTutorial.h"

#include "core/GameClient.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "ui/Toast.h"

namespace kavrin {

namespace {

constexpr int kLastStep = 1;
constexpr int kNoStep = -1;
constexpr float kTextTime = 5;
constexpr float kPraiseWait = 1;
constexpr float kHandInTime = 0.5f;
constexpr float kHandOutTime = 0.3f;
constexpr float kPulseTime = 0.2f;

const TutorialData& currentStep() {
    // `tutorialStep` counts from 0 within this tutorial's part of the table. It must not be read
    // this way after `stop`, which sets it to -1.
    return game->tutorialTable[kFirstChallengeStep + game->tutorialStep];
}

PointGame currentCell() {
    return {currentStep().column, currentStep().row};
}

void showFinishTutorial() {
    Navigation::showNotice(localizedString("FINISH_TUTORIAL"));
}

} // namespace

BrickTutorial::BrickTutorial(const BoardGrid& grid) : grid(grid), hand(add<GameImage>("iconHand.png", From::Sheet)) {}

void BrickTutorial::start() {
    game->tutorialActive = true;
    beginStep(0);
}

void BrickTutorial::stop() {
    game->tutorialActive = false;
    game->tutorialStep = kNoStep;
    cleanUp();
    hand->setVisible(false);
}

bool BrickTutorial::admit(PointGame cell) {
    if (!game->tutorialActive)
        return true;
    if (cell != currentCell())
        return false;
    if (game->tutorialStep < kLastStep) {
        beginStep(game->tutorialStep + 1);
    } else {
        stop();
        // Scheduled after `stop`, so that the clean-up there comes before the notice is set up.
        runAction(after(kPraiseWait, showFinishTutorial));
    }
    return true;
}

void BrickTutorial::beginStep(int step) {
    game->tutorialStep = step;
    cleanUp();
    hand->runAction(fadeOut(kHandOutTime));
    runAction(after(currentStep().delay, [this] { doTutorial(); }));
}

void BrickTutorial::doTutorial() {
    // Shifts the hand a little right and below the cell's centre: for a cell of 100 and a hand of
    // 80 by 100, the offset is (8, -80).
    showHand(grid.centreOf(currentCell()) +
             Vec2{0.1f * hand->getWidth(), -grid.cellSize / 2 - 0.3f * hand->getHeight()});
    Toast::makeToast(kTextTime, currentStep().text);
}

void BrickTutorial::showHand(Vec2 place) {
    hand->setPosition(std::trunc(place.x), std::trunc(place.y));
    hand->setVisible(true);
    hand->setOpacity(0);
    hand->runAction(fadeIn(kHandInTime));
    hand->runAction(forever(sequence(scaleTo(kPulseTime, 1.2f), scaleTo(kPulseTime, 1))));
}

} // namespace kavrin
