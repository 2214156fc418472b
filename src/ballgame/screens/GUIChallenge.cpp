/*
 * Plays block mode on the shared ball screen: bricks stand in the way, and removing six or more
 * balls at once breaks the one nearest to the turn's target. A touch on the board passes the
 * tutorial, then a check for bricks, and only then reaches the turn cycle. During play the brick
 * counter lives in the board; saving copies it to the game client, and resuming copies it back.
 */
#include "ballgame/screens/GUIChallenge.h"

#include "ballgame/screens/BrickTutorial.h"
#include "ballgame/sprites/BallEffects.h"
#include "ballgame/sprites/BrickGauge.h"
#include "ballgame/sprites/SkinnedBoardView.h"
#include "core/GameClient.h"
#include "core/Hush.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "engine/actions/Actions.h"
#include "ui/Toast.h"

namespace kavrin {

namespace {

constexpr std::size_t kBallsToBreak = 6;
constexpr float kExplosionWait = 0.7f;
constexpr float kBrickHintTime = 5;
/// About three balls in ten burst at the end of a game.
constexpr float kFinaleThreshold = 0.7f;

} // namespace

GUIChallenge::GUIChallenge() : BallScreen({.crashKey = "GUIChallenge", .adScore = 50}, BallRecord::block()) {}

// Build

void GUIChallenge::initGUI() {
    // The buttons come first because the gauge and the board panel are placed relative to the
    // new-game button.
    const BaseButton& newGameButton = addButtons();
    gauge = add<BrickGauge>();
    gauge->setPosition(newGameButton.getPosition() + Vec2{newGameButton.getWidth(), 0});

    const Rect area = areaOf(*addPanel("bkg.png", newGameButton.getPositionY() - 0.9f * newGameButton.getHeight()));
    view = make<SkinnedBoardView>(board);
    view->layOutClassic(area);
    view->setFinale({kFinaleThreshold, [this](const PlacedCode& ball) { view->burstBall(ball); }});
    assemble({.board = &board,
              .view = view,
              .scoreboard = make<BallScoreboard>(area, area.y + 0.94f * area.height),
              .newBest = make<NewBestEffect>(area.centre())});
    // The tutorial keeps its own copy of the grid, so the view must be laid out by now.
    tutorial = add<BrickTutorial>(view->getGrid());
}

BaseButton& GUIChallenge::addButtons() {
    const float top = addFrame().getPositionY();
    BaseButton& trophy = *addButton(Button::Trophy, "iconTrophy.png", From::Sheet);
    trophy.setPosition(0.6f * trophy.getWidth(), top);
    BaseButton& newGameButton = *addButton(Button::NewGame, "btnNewGame.png", From::Sheet);
    newGameButton.setPosition(trophy.getPositionX() + 1.7f * trophy.getWidth(), top);
    return newGameButton;
}

// Start

int GUIChallenge::dealBoard() {
    tutorial->stop();
    if (getRecord().isPlaying()) {
        // The counter is not part of the saved cells, so it is put back separately before the base
        // class loads them.
        board.setBrickCounter(game->numNoBrick, game->targetSpecial);
    } else if (getRecord().getBest() == 0) {
        // A best of 0 brings the tutorial. This branch returns early, as the base class would deal
        // another board over the fixed one.
        board.newGameTutorial();
        tutorial->start();
        return 0;
    }
    return BallScreen::dealBoard();
}

// Input

void GUIChallenge::touchCell(PointGame cell) {
    // `admit` does more than ask: the right cell also moves the tutorial on, so it may be called
    // only once for a touch.
    if (!tutorial->admit(cell))
        return;
    if (isBrickCode(board.codeAt(cell)))
        Toast::makeToast(kBrickHintTime, localizedString("TUTORIAL_CHALLENGE_1"));
    else
        BallScreen::touchCell(cell);
}

void GUIChallenge::onButtonRelease(int id, const Touch& touch) {
    // The screen's own ids are tried first and the others go to the base class, so the two sets of
    // values must not overlap.
    switch (static_cast<Button>(id)) {
    case Button::Trophy:
        return JNIUtils::submitScore(getRecord().getBest(), static_cast<int>(ScoreMode::Block));
    case Button::NewGame:
        return askNewGame();
    }
    BallScreen::onButtonRelease(id, touch);
}

void GUIChallenge::settle(Leave reason) {
    // In the background the screen stays, and so does a tutorial in progress.
    if (reason != Leave::Background)
        tutorial->stop();
    BallScreen::settle(reason);
}

void GUIChallenge::abandonGame() {
    game->numNoBrick = 0;
    BallScreen::abandonGame();
}

// Turn

void GUIChallenge::onMoveRefused() {
    view->showRefusal();
}

void GUIChallenge::onLinesFound(std::span<const PlacedCode> eaten) {
    const PointGame target = getCycle().getTarget();
    // The turn's target is (column, row), while `getBreakPoint` takes and returns (row, column).
    // The coordinates are therefore swapped here and again on the way back.
    const PointGame nearest = board.getBreakPoint({target.y, target.x});
    // With five balls, or with no brick standing, the balls just burst where they are.
    if (eaten.size() < kBallsToBreak || nearest == BoardDataChallenge::kNoBrick) {
        for (const PlacedCode& ball : eaten)
            view->burstBall(ball);
        return;
    }
    const PointGame brick{nearest.y, nearest.x};
    // The board loses the brick at once, and only the view plays the break over time.
    board.setCode(brick, kFreedCode);
    showBreak(brick, eaten);
}

void GUIChallenge::showBreak(PointGame brick, std::span<const PlacedCode> eaten) {
    const Vec2 place = view->getGrid().centreOf(brick);
    // `forget` comes after this, since the brick's sprite is still needed to show the break.
    view->ballAt(brick).doBreak();
    view->forget(brick);
    for (const PlacedCode& ball : eaten)
        view->flyBall(ball, place);
    // The explosion is delayed by 0.7 seconds from the moment the balls set off towards the brick.
    view->runAction(after(kExplosionWait, Hush::keep([place] { BallEffects::burstBrick(place); })));
}

void GUIChallenge::onBoardFull() {
    updateNumChallenge();
    BallScreen::onBoardFull();
}

void GUIChallenge::updateNumChallenge() {
    gauge->showCount(board.getNumNoBrick(), board.getTargetSpecial());
}

// Save

void GUIChallenge::savePreference() {
    // Once the game is no longer in progress, the counter last stored is left alone.
    if (getRecord().isPlaying()) {
        game->numNoBrick = board.getNumNoBrick();
        game->targetSpecial = board.getTargetSpecial();
        store(keys::numNoBrick, game->numNoBrick);
        store(keys::targetSpecial, game->targetSpecial);
    }
    BallScreen::savePreference();
}

} // namespace kavrin
