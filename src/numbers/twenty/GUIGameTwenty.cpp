/*
 * Joins the rules of the game to their pictures, sounds and stored values. Touches and the frame's
 * time go into the rules, which answer through the listener methods; these start effects and raise
 * the bests, and the board view is refreshed from the rules afterwards. A turn holds its writes
 * back from the touch until the rules are at rest, when saveGame stores the board and closes the
 * write. Each start passes through showStart, which clears what the last game left on the screen.
 */
#include "numbers/twenty/GUIGameTwenty.h"

#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/Hush.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/NightLook.h"
#include "numbers/twenty/GroupNumber.h"
#include "numbers/twenty/TwentyBoardView.h"
#include "numbers/twenty/TwentyEffects.h"
#include "numbers/twenty/TwentyPanel.h"
#include "numbers/twenty/TwentyTutorial.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"
#include "ui/effects/NewBestEffect.h"

namespace kavrin {

namespace {

constexpr Color kTimerColor{255, 0, 0};
constexpr ScorePanel::Style kPanelStyle{.size = {100, 30}, .captionSize = 10, .valueSize = 14};

constexpr float kEndShakeTime = 1;
constexpr float kEndCoinTime = 1;
/// A visit longer than this ends in an advertisement.
constexpr float kAdFreeSeconds = 120;
constexpr int kLeaderboard = 0;

} // namespace

// Build

GUIGameTwenty::GUIGameTwenty() {
    enableBackKey();
}

void GUIGameTwenty::initGUI() {
    NightLook::addGround(*this);
    // The scores line up with the Back button and the timer bar hangs below it, so the buttons
    // have to come first. The bar's lower edge then bounds the geometry that the rules, effects
    // and tutorial share.
    addButtons();
    addScores();
    const TwentyGeometry geometry(getContentSize(), addTimerBar());

    rules.emplace(geometry, static_cast<TwentyListener&>(*this));
    board = add<TwentyBoardView>(*rules);
    effects = add<TwentyEffects>(geometry);
    panel = add<TwentyPanel>(*this, Button::Ok);
    newBest = add<NewBestEffect>(getContentSize().at(0.5f, 0.6f), NewBestEffect::Style::Cast);
    tutorial = add<TwentyTutorial>(geometry, [this] { newGame(); });
}

void GUIGameTwenty::addButtons() {
    BaseButton& back = *addButton(Button::Back, "btnBack.png", From::File);
    back.setPosition(getContentSize().at(1, 1) - Vec2{0.6f * back.getWidth(), 0.8f * back.getHeight()});

    BaseButton& sound = soundButton.addTo(*this, Button::Sound, From::File);
    sound.placeLeftOf(back);
    BaseButton& download = *addButton(Button::Download, "btnDownload.png", From::File);
    download.setPosition(back.getPosition() - Vec2{1.2f * download.getWidth(), 0});
    BaseButton& leaderboard = *addButton(Button::Leaderboard, "btnTop.png", From::File);
    leaderboard.placeLeftOf(sound);
    // Hidden only after the layout, because the leaderboard button takes its place from the sound
    // button.
    for (BaseButton* notOnOffer : {&sound, &download, &leaderboard})
        notOnOffer->setVisible(false);
}

void GUIGameTwenty::addScores() {
    const float y = getButton(Button::Back)->getPositionY();
    topBadge = add<GroupNumber>();
    const float badgeWidth = topBadge->getContentSize().width;
    topBadge->setScale(0.5f);
    topBadge->setPosition(0.4f * badgeWidth, y);

    const float panelWidth = kPanelStyle.size.width;
    scorePanel = NightLook::addScorePanel(*this, kPanelStyle);
    // A quarter of the badge's width is half of the badge at its scale of 0.5, so the sum starts
    // from the badge's right edge. The best panel follows 1.2 panel widths on: 120 for a width of
    // 100, which leaves a gap of 20.
    scorePanel->setPosition(topBadge->getPositionX() + 0.25f * badgeWidth + 0.6f * panelWidth, y);
    bestPanel = NightLook::addBestPanel(*this, kPanelStyle);
    bestPanel->setPosition(scorePanel->getPositionX() + 1.2f * panelWidth, y);
}

/// Answers with the height of the bar's lower edge.
float GUIGameTwenty::addTimerBar() {
    const BaseButton& back = *getButton(Button::Back);
    const float width = getContentSize().width;
    const float height = 0.035f * width;
    const float bottom = back.getPositionY() - back.getHeight() - height;

    const auto addBar = [&](std::string_view picture) {
        auto bar = addImage(picture, {0, bottom}, From::File);
        bar->setAnchorPointImage({0, 0});
        bar->setWidth(width);
        bar->setHeight(height);
        return bar;
    };
    // The order of adding is the order of drawing: the dark bar as the track, the red bar that
    // shrinks over it, and the glass on top.
    addBar("bgDark.png");
    timerBar = addBar("bgWhite.png");
    timerBar->setColor(kTimerColor);
    addBar("timerGlass.png");
    return bottom;
}

// Start

void GUIGameTwenty::showGui() {
    // What the start stores, the tutorial's flag or a best that the saved game holds, reaches the file together.
    TurnWrite start;
    start.open();
    GUIManager::getInstance().showGui(*this);
    if (game->firstTimeTwenty)
        doTutorial();
    else if (const auto save = TwentySave::read())
        newGame(*save);
    else
        newGame();
}

void GUIGameTwenty::newGame() {
    // The tutorial calls this too, outside showGui, so the start groups its own writes.
    TurnWrite start;
    start.open();
    tutorial->stop();
    rules->newGame();
    newBestShown = false;
    showStart();
}

void GUIGameTwenty::newGame(const TwentySave& save) {
    tutorial->stop();
    rules->newGame(save);
    // A saved game that already stands at the best or above it is not celebrated again. With a
    // best of 500, a save of 500 sets the flag, while one of 300 leaves the label for the first
    // merge that passes 500.
    newBestShown = save.score >= game->highscoreSumTwenty;
    showStart();
}

void GUIGameTwenty::doTutorial() {
    // This has to come before the demonstration starts, because newGame stops the tutorial.
    newGame(TwentyTutorial::getBoard());
    tutorial->doTutorial(rules->startTutorial());
    // The flag falls as soon as the tutorial begins, so one left halfway does not open again at
    // the next show.
    game->firstTimeTwenty = false;
    store(IntKey{keys::firstTimeTwenty.name}, 0);
    flushSettings();
}

void GUIGameTwenty::showStart() {
    // Cancels the delayed steps of a game just lost, which would otherwise bring up coins and the
    // result over the new board. An owed OK is dropped for the same reason: it would go to the new
    // game's rules.
    stopAllActions();
    okOwed = false;
    panel->dismiss();
    newBest->clear();
    effects->clear();
    board->effectNewGame();
    timerBar->setWidth(getContentSize().width);
    updateScore();
    updateScoreSum();
}

// Input

bool GUIGameTwenty::onTouchBegan(const Touch& touch) {
    // A turn runs from the touch until every tile that it sets moving has come to rest.
    if (rules->getPhase() == TwentyPhase::Playing)
        turnWrite.open();
    rules->pickUp(touch.location);
    board->refresh();
    return BaseGUI::onTouchBegan(touch);
}

void GUIGameTwenty::onTouchMoved(const Touch& touch) {
    rules->dragTo(touch.location);
    board->refresh();
}

void GUIGameTwenty::onTouchEnded(const Touch& touch) {
    BaseGUI::onTouchEnded(touch);
    letGo();
}

void GUIGameTwenty::onTouchCancelled(const Touch& touch) {
    BaseGUI::onTouchCancelled(touch);
    letGo();
}

void GUIGameTwenty::letGo() {
    // The base class has handled the touch by now. If the screen is no longer shown, or the game
    // is not in play, nothing is dropped and nothing saved.
    if (!isShown() || rules->getPhase() != TwentyPhase::Playing)
        return;
    rules->release();
    board->refresh();
    saveGame();
}

void GUIGameTwenty::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    switch (Button{id}) {
    case Button::Back:
        return pressBack();
    case Button::Sound:
        return soundButton.toggle();
    case Button::Leaderboard:
        return JNIUtils::submitScore(game->highscoreTwenty, kLeaderboard);
    case Button::Ok:
        // The turn that reached the threshold goes on with the clearing.
        turnWrite.open();
        return panel->hideNewNumber(topBadge->getPosition(), [this] { showNextNumber(); });
    case Button::Download:
        return JNIUtils::openApp(build::kTwentyPackageId);
    }
}

void GUIGameTwenty::onBackKey() {
    Navigation::showMiniGames();
    // The time is gathered in update() and lives in game, not in this screen; nothing here sets it
    // back.
    if (game->interstitialTimer > kAdFreeSeconds)
        JNIUtils::showAdsFull();
}

void GUIGameTwenty::settle(Leave reason) {
    // Behind the screen, the demonstration goes on with the tile that it carries put down.
    if (reason == Leave::Background)
        tutorial->finishCarry();
    else
        tutorial->stop();
    // Saved last, so that the stored board already has the carried tile put down.
    saveGame();
}

// Play

void GUIGameTwenty::update(float dt) {
    game->interstitialTimer += dt;
    rules->update(dt);
    // The rules have moved on just above, so a tile that lands in this frame already counts as
    // landed. The Hush lasts to the end of the block and so covers the callbacks that the clearing
    // sets off.
    if (okOwed && rules->getFallingTiles().empty()) {
        okOwed = false;
        const Hush hush;
        turnWrite.open();
        showNextNumber();
    }
    // saveGame closes the write at rest, so this saves once at the end of a turn and not on every
    // frame.
    if (turnWrite.isOpen() && rules->isAtRest())
        saveGame();
    board->refresh();
    board->updateCoins(dt);
    // The time left is a share of the whole: 0.25 on a screen 480 wide gives a bar of 120.
    timerBar->setWidth(rules->getTimeLeft() * getContentSize().width);
}

void GUIGameTwenty::onRowEntered() {
    GameSound::playMove();
    board->shiftForNewRow();
}

void GUIGameTwenty::onTileLanded() {
    GameSound::playHit();
}

void GUIGameTwenty::onMerged(PointGame cell, int points) {
    // The best is read before updateScoreSum, which lifts it to the score and would make the
    // comparison fail. With a best of 100 a score of 104 plays the label and becomes the best; 110
    // beats that too, but the flag keeps the label to once a game. A best of 0 means there is
    // nothing to beat, so a first game plays none.
    const int best = game->highscoreSumTwenty;
    if (best > 0 && rules->getScore() > best && !std::exchange(newBestShown, true))
        showEffectLabel();
    updateScoreSum();

    const TwentyStack& stack = rules->getStack();
    effects->showPoints(stack.centreOf(cell), points);
    effects->playParticle(stack.centreOf(cell), stack.valueAt(cell));
    board->effectEat(cell);
    GameSound::playEat();
}

void GUIGameTwenty::showEffectLabel() {
    newBest->play();
    GameSound::playWin();
}

void GUIGameTwenty::onMaxNumberRaised() {
    // The badge counts up by one on its own instead of reading the rules, so it stays right only
    // while each call stands for a single step.
    topBadge->increaseNumber();
    keepBestMaximum();
    GameSound::playUpNumber();
    effects->playBadgeChange(topBadge->getPosition());
}

void GUIGameTwenty::onThresholdReached(PointGame cell) {
    // A hushed one shows no panel, and play goes on as after its OK once the falling tiles have landed: the order in
    // which a stored game comes to rest.
    if (Hush::isOn()) {
        okOwed = true;
        return;
    }
    panel->showNewNumber(rules->getMaxNumber(), rules->getClearCount(), rules->getStack().cornerOf(cell),
                         rules->getStack().getGeometry().WIDTH_BALL);
}

void GUIGameTwenty::showNextNumber() {
    rules->showNextNumber();
    updateScoreSum();
}

void GUIGameTwenty::onTileCleared(PointGame cell) {
    // The value is read from the stack here, so the rules have to report a cell before they empty
    // it.
    effects->playParticle(rules->getStack().cornerOf(cell), rules->getStack().valueAt(cell));
}

void GUIGameTwenty::onGameOver() {
    panel->dismiss();
    board->effectEndGame();
    // The save is erased before the write closes, so the lost game's removal reaches the file
    // along with the turn's other values.
    TwentySave::erase();
    turnWrite.close();
    // One second of trembling and one of coins pass before the result appears. Both waits are
    // actions of this node, which is how showStart can call them off.
    runAction(after(kEndShakeTime, [this] { callbackEffectEndGame(); }));
    JNIUtils::sendEvent("max_number", GameUtility::toString(rules->getMaxNumber()));
}

void GUIGameTwenty::callbackEffectEndGame() {
    board->burstIntoCoins();
    runAction(after(kEndCoinTime, [this] { callbackEffectEndGame1(); }));
}

void GUIGameTwenty::callbackEffectEndGame1() const {
    gui<GUIResult>().showGUI(rules->getScore(), game->highscoreSumTwenty);
}

// Save

void GUIGameTwenty::updateScore() {
    topBadge->setNumber(rules->getMaxNumber());
    keepBestMaximum();
}

void GUIGameTwenty::keepBestMaximum() {
    // Only a strictly higher number is stored, so repeated calls with the same maximum cost no
    // write. The flush that follows waits while a turn is open.
    if (rules->getMaxNumber() > game->highscoreTwenty) {
        game->highscoreTwenty = rules->getMaxNumber();
        store(keys::highscoreTwenty, game->highscoreTwenty);
        flushSettings();
    }
}

void GUIGameTwenty::updateScoreSum() {
    // The best rises before the panels are set, so both show the same number as soon as the score
    // leads.
    if (rules->getScore() > game->highscoreSumTwenty) {
        game->highscoreSumTwenty = rules->getScore();
        store(keys::highscoreSumTwenty, game->highscoreSumTwenty);
        flushSettings();
    }
    scorePanel->setValue(rules->getScore());
    bestPanel->setValue(game->highscoreSumTwenty);
}

void GUIGameTwenty::saveGame() {
    // Without a state to keep, the old save is removed, so the next show begins a new game instead
    // of bringing back a stale board.
    if (const auto save = rules->toSave())
        save->write();
    else
        TwentySave::erase();
    // While a tile is held or falls it may still score, so the turn's write waits until the game comes to rest and
    // is saved again.
    if (rules->isAtRest())
        turnWrite.close();
}

} // namespace kavrin
