/*
 * Lays out the pop game's screen from the top down and links the board to the score, the meter and
 * the bombs. Points enter through `addScore`, which feeds both the score and the meter and stores
 * the result. Each frame `update` lets the shown figures catch up and may turn a full meter into a
 * bomb. Touches go to the board, except that the bomb button first spends a bomb here and then
 * arms the board. Leaving the screen plays out the turn before the board is saved.
 */
#include "numbers/pop/GUIPop.h"

#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/tiles/GroupNewNumberPop.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"
#include "ui/Toast.h"
#include "ui/effects/NewBestEffect.h"

namespace kavrin {

namespace {

/// Views narrower than this, for their height, may have a notch at the top.
constexpr float kTallViewRatio = 0.55f;
constexpr float kBoardWidthShare = 0.95f;
constexpr float kFrameEdge = 5;
constexpr float kRefitTime = 0.3f;

constexpr Vec2 kFromLeft{-500, 0};
constexpr Vec2 kFromRight{500, 0};

constexpr float kPulseTime = 0.05f;
constexpr float kToastTime = 2;
constexpr Vec2 kBombHop{0, 40};
/// A flying bomb hops, hovers and fades for this long each.
constexpr float kBombBeat = 0.5f;
constexpr float kBombFlightTime = 1;

/// A player whose best is above this is offered the game's own app.
constexpr int kInstallOfferBest = 1200;

void okPlayPop() {
    JNIUtils::openApp(build::kPopPackageId);
}

} // namespace

// Build

void GUIPop::initGUI() {
    addBackground("lobby_background.png", From::File);
    addTopBar();
    addMeter();
    addBoard();
    newBestEffect = add<NewBestEffect>(getContentSize().at(0.5f, 0.6f), NewBestEffect::Style::Cast);
    flyingBomb = add<Sprite>("480_800/iconBomb.png");
    // When the overlay hands play back, the board is fitted to its area again.
    newNumberOverlay = add<GroupNewNumberPop>([this] { updatePosCenter(); });
}

void GUIPop::addTopBar() {
    const Size view = getContentSize();
    addButtons();
    // A view of 480 by 960 has a ratio of 0.5, under the limit of 0.55, so the row sits 1.3 button
    // heights below the top instead of 0.9.
    const float fromTop = (view.width / view.height < kTallViewRatio ? 1.3f : 0.9f) * backButton->getHeight();
    const float y = view.height - fromTop;
    backButton->setPosition(view.width - 0.6f * backButton->getWidth(), y);
    soundButton.getButton().placeLeftOf(*backButton);

    bombButton = addButton(kBombButton, "btnBomb.png", From::File);
    bombButton->setPosition(0.7f * bombButton->getWidth(), y);
    // The count hangs on the button's image, which is the part that `showEffect` slides in, so the
    // two move together.
    bombCountText = bombButton->getImage().add<GameText>("", 22);
    bombCountText->setOutline({105, 70, 9}, 2);

    scorePanel = add<ScorePanel>("480_800/bgScoreNormal.png", "SCORE", kPanelStyle);
    bestPanel = add<ScorePanel>("480_800/bgScoreBest.png", "BEST", kPanelStyle);
    const float panelWidth = scorePanel->getContentSize().width;
    scorePanel->setPosition(bombButton->getPositionX() + 0.5f * bombButton->getWidth() + 0.55f * panelWidth, y);
    bestPanel->setPosition(scorePanel->getPositionX() + 1.05f * panelWidth, y);
}

void GUIPop::addMeter() {
    const float viewWidth = getContentSize().width;
    bombIcon = add<Sprite>("480_800/iconBomb.png");
    const float iconWidth = bombIcon->getContentSize().width;
    // What is left after a margin of 2% of the view on each side and 1.2 icon widths for the bomb,
    // whose middle lies 0.6 icon widths beyond the bar's end.
    const float width = 0.96f * viewWidth - 1.2f * iconWidth;
    const float y = backButton->getPositionY() - 1.2f * backButton->getHeight();

    meterBack = addImage("progress_bgPop.png", {width / 2 + 0.02f * viewWidth, y}, From::File);
    meterBack->setWidth(width);
    meterBack->setHeight(0.75f * backButton->getHeight());
    meter = meterBack->add<ProgressBar>(pictureFile("480_800/progressPop.png"), FillFrom::Left);
    bombIcon->setPosition(meterBack->getPositionX() + width / 2 + 0.6f * iconWidth, y);
}

void GUIPop::addBoard() {
    const Size view = getContentSize();
    const float top = meterBack->getPositionY() - meterBack->getRealHeight();
    // The board's area is a square, limited either by the view's width or by the height between
    // the meter and the bottom margin, whichever is smaller.
    const float side = std::min(kBoardWidthShare * view.width, top - kBottomMarginShare * view.height);
    boardArea = {(view.width - side) / 2, top - side, side, side};

    const float frameSide = side + 2 * kFrameEdge;
    addBoardFrame({boardArea.x - kFrameEdge, boardArea.y - kFrameEdge, frameSide, frameSide});
    board = add<BoardPop>(*this);
}

// Start

void GUIPop::showGUI() {
    GUIManager::getInstance().showGui(*this);
    showEffect();
    // A board that has not been played yet is also in the `GameOver` state, so the first opening
    // takes this way, and `newGame` resumes a saved game if there is one.
    if (board->getState() == PopBoardState::GameOver)
        newGame();
    else
        continueGame();
    if (game->highscorePop > kInstallOfferBest)
        gui<GUIDialog>().showGUI(localizedString("INSTALL_GAME"), okPlayPop, false);
}

void GUIPop::showEffect() {
    moveEffect(*bestPanel, kFromLeft, 0.1f, sineOut);
    moveEffect(*scorePanel, kFromLeft, 0.2f, sineOut);
    moveEffect(bombButton->getImage(), kFromLeft, 0.3f, sineOut);
    moveEffect(soundButton.getButton().getImage(), kFromRight, 0.1f, backOut);
    moveEffect(backButton->getImage(), kFromRight, 0.2f, backOut);
    moveEffect(*meterBack, kFromRight, 0.1f, backOut);
    moveEffect(*bombIcon, kFromRight, 0.2f, backOut);
}

void GUIPop::newGame() {
    // The score, the bombs and the board of the new game reach the file together.
    TurnWrite start;
    start.open();
    // The saved score has to be read before `addScore` below, which writes to the same key.
    score = RunningScore(load(keys::saveScorePop));
    // A saved score above zero stands for a game to resume, with the bombs it had left; any other
    // game starts with one bomb.
    numBomb = score.get() > 0 ? load(keys::numBomb) : 1;
    mana = {};
    shownBest = game->highscorePop;
    bestPanel->setValue(shownBest);
    // A first game sets a best with every pop, which is nothing to celebrate.
    newBestShown = newBestShown || shownBest <= 0;

    newNumberOverlay->dismiss();
    flyingBomb->setVisible(false);
    // No points are added, but the call brings the score panel up to date and stores the starting
    // score.
    addScore(0);
    board->newGame();
    updatePosCenter();
    updateBomb();
}

void GUIPop::continueGame() {
    // A pulse may have been cut short when the screen went away, with the figure still enlarged.
    scorePanel->getValueText().setScale(1);
    flyingBomb->setVisible(false);
    board->continueGame();
    updatePosCenter();
    updateBomb();
}

void GUIPop::updatePosCenter() {
    board->updateBoardSize();
    // An area 456 wide and a board 570 wide give a scale of 0.8. The board is anchored at the
    // middle of its bottom edge, so that is the point placed here.
    board->fitTo(kRefitTime, boardArea.width / board->getContentSize().width, {boardArea.centre().x, boardArea.y});
}

// Input

void GUIPop::onTouchEnded(const Touch& touch) {
    board->doTouchEnd(board->toLocal(touch.location));
    BaseGUI::onTouchEnded(touch);
}

void GUIPop::onButtonRelease(int id, const Touch& touch) {
    NumberScreen::onButtonRelease(id, touch);
    // Without a bomb the player gets a message. With one, a tap while the board is busy does
    // nothing, as `useBomb` turns it down.
    if (id == kBombButton && numBomb > 0)
        useBomb();
    else if (id == kBombButton)
        Toast::makeToast(kToastTime, "You don't have any bomb");
}

void GUIPop::onBackKey() {
    Navigation::showMiniGames();
}

void GUIPop::settle(Leave /*reason*/) {
    // This comes first because the end of a turn can change both the score and the state that are
    // checked next. A game without points or one that is over is not saved.
    board->finishTurn();
    if (score.get() > 0 && board->getState() != PopBoardState::GameOver)
        board->saveGame();
}

void GUIPop::update(float dt) {
    score.step();
    updateScoreSum();
    board->update(dt);
    // While a bomb waits for its target the meter stands still: it neither climbs nor drains, and
    // no bomb can be earned.
    if (board->getState() == PopBoardState::BombArmed)
        return;

    if (mana.step(board->getData().getMaxNum()))
        earnBomb();
    meter->setPercent(mana.getPercent());
    // The second step is what makes the bricks of a lost game fly twice as fast here as in the drop game.
    board->update(dt);
}

// Score

void GUIPop::addScore(int points) {
    score.add(points);
    mana.addPoints(points);
    updateScoreSum();
    store(keys::saveScorePop, score.get());
    if (score.get() > game->highscorePop) {
        game->highscorePop = score.get();
        store(keys::highscorePop, game->highscorePop);
        // The exchange raises the flag and returns its old value, so further points above the best
        // are still stored but not celebrated again.
        if (!std::exchange(newBestShown, true))
            showEffectLabel();
    }
    flushSettings();
}

void GUIPop::showEffectLabel() {
    newBestEffect->play();
    GameSound::playWin();
}

void GUIPop::updateScoreSum() {
    // The shown score is compared as a whole number. Once it has caught up, 50 more points appear
    // in ten steps of 5, and each of them refreshes the panel and starts a pulse.
    if (std::exchange(shownScore, score.getShown()) != score.getShown()) {
        scorePanel->setValue(shownScore);
        GameText& scoreText = scorePanel->getValueText();
        // The next change can come before the last pulse has ended, so each pulse starts from the
        // normal size.
        scoreText.setScale(1);
        scoreText.runNamedAction("pulse", sequence(scaleTo(kPulseTime, 1.3f), scaleTo(kPulseTime, 1)));
    }
    // The best follows the shown score, not the real one, so that both panels count up together.
    if (shownScore > shownBest) {
        shownBest = shownScore;
        bestPanel->setValue(shownBest);
    }
}

void GUIPop::endGame() const {
    gui<GUIResult>().showGUI(score.get(), game->highscorePop);
}

// Bombs

void GUIPop::earnBomb() {
    // The count is raised at once and can be spent, but its text changes only when the flight ends
    // two seconds later, unless something else refreshes it before.
    ++numBomb;
    flyBomb(bombIcon->getPosition(), sequence(backOut(moveBy(kBombBeat, kBombHop)),
                                              exponentialOut(moveTo(kBombFlightTime, bombButton->getPosition()))));
    GameSound::playLevelUp();
}

void GUIPop::useBomb() {
    // A bomb is spent only when the board can take it; during a turn, or with a bomb already
    // armed, the count stays as it is.
    if (numBomb < 1 || !board->isReady())
        return;
    --numBomb;
    updateBomb();
    board->useBomb();
    flyBomb(bombButton->getPosition(), sequence(moveBy(kBombBeat, kBombHop), delay(kBombBeat)));
}

void GUIPop::flyBomb(Vec2 from, Action flight) {
    // One sprite serves both kinds of flight, so a new one cuts off the last. The text update at
    // the end of the old flight is lost with it, but the new flight ends with the same update and
    // reads the count of that moment.
    flyingBomb->stopAllActions();
    flyingBomb->setVisible(true);
    flyingBomb->setOpacity(255);
    flyingBomb->setPosition(from);
    flyingBomb->runAction(sequence(std::move(flight), fadeOut(kBombBeat), hide(), call([this] { updateBomb(); })));
}

void GUIPop::updateBomb() {
    bombCountText->setText(GameUtility::toString(numBomb));
}

} // namespace kavrin
