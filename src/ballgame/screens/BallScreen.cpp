/*
 * Runs a line ball game around a turn cycle. Touches on the board go to the cycle, which calls
 * back when a move starts, balls are eaten or the board is full, and the callbacks keep the score,
 * the best score and the saved record up to date. A derived screen has to call `assemble` before a
 * game starts, since the cycle exists only from then on. A turn still under way is settled before
 * another game is dealt or the screen saves for a leave.
 */
#include "ballgame/screens/BallScreen.h"

#include "ballgame/board/EatScore.h"
#include "ballgame/screens/GUISave.h"
#include "ballgame/sprites/BallEffects.h"
#include "ballgame/sprites/ComboBanner.h"
#include "ballgame/sprites/PointsText.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/Hush.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"

#include <utility>

namespace kavrin {

namespace {

constexpr float kSlideDistance = 400;
constexpr float kBoardFadeTime = 0.5f;

} // namespace

BallScreen::BallScreen(Traits traits, BallRecord record) : traits(traits), record(std::move(record)) {
    enableBackKey();
}

// Build

BaseButton& BallScreen::addFrame() {
    addBackground("lobby_background.png", From::File);
    BaseButton& back = *addBackButton(From::Sheet);
    soundButton.addTo(*this, SharedButton::Sound, From::Sheet).placeLeftOf(back);
    return back;
}

Ref<GameImage> BallScreen::addPanel(std::string_view frame, float top) {
    auto panel = add<GameImage>(frame, From::Sheet);
    panel->setScale(lineBoardWidth(getContentSize()) / panel->getWidth());
    // The position is that of the centre, so half the scaled height is taken off to bring the top
    // edge to `top`.
    panel->setPosition(getContentSize().width / 2, top - panel->getRealHeight() / 2);
    return panel;
}

void BallScreen::assemble(Parts built) {
    parts = std::move(built);
    addChild(parts.scoreboard);
    addChild(parts.view);
    pointsText = add<PointsText>();
    addChild(parts.newBest, 1);
    if (parts.banner)
        addChild(parts.banner, 2);
    // The listener is a protected base, so the conversion has to be made here; inside `emplace` it
    // would not be accessible.
    TurnCycle::Listener& listener = *this;
    cycle.emplace(*parts.board, *parts.view, listener, turnWrite);
}

void BallScreen::slideInOnShow(std::initializer_list<std::pair<ButtonId, float>> waits) {
    for (const auto& entry : waits) {
        // The resting height is captured once, when this is called, and not at each show. The
        // buttons must therefore already be in their final places.
        GameImage* image = &getButton(entry.first)->getImage();
        onEveryShow(
            [image, y = image->getPositionY(), wait = entry.second] { moveVertical(*image, y, kSlideDistance, wait); });
    }
}

void BallScreen::fadeInOnShow(const Ref<GameImage>& image) {
    onEveryShow([image] {
        image->setOpacity(0);
        image->runAction(fadeIn(kBoardFadeTime));
    });
}

// Start

void BallScreen::showGui() {
    GUIManager::getInstance().showGui(*this);
    newGame();
}

void BallScreen::newGame() {
    // The old game's last turn plays out on its own board before the next is dealt.
    settleTurn(true);
    JNIUtils::crashlyticSetString(traits.crashKey, "New Game");
    const int startScore = dealBoard();
    // Below the best, the celebration is armed again. A resumed score that equals a best above 0
    // leaves the flag as it stands.
    if (startScore < record.getBest())
        newBestShown = false;
    else if (record.getBest() == 0)
        newBestShown = true; // A first game has no best to pass.
    startOnBoard(startScore);
    parts.view->showNewGame();
    onGameStarted();
    cycle->checkEndGame();
}

int BallScreen::dealBoard() {
    if (!record.isPlaying()) {
        parts.board->newGame();
        return 0;
    }
    parts.board->loadGameData(record.getBoard());
    return record.getScore();
}

void BallScreen::showGuiWithData(std::span<int> cells, int slotScore) {
    settleTurn(true);
    parts.board->loadGameData(cells);
    record.hold(parts.board->getCells(), slotScore);
    startOnBoard(slotScore);
    cycle->checkEndGame();
}

void BallScreen::startOnBoard(int startScore) {
    stopAllActions();
    pointsText->clear();
    parts.newBest->clear();
    if (parts.banner)
        parts.banner->clear();
    if (traits.savesUnmoved)
        record.setPlaying(true);
    cycle->start();
    updateScore(startScore);
}

void BallScreen::update(float dt) {
    game->timePlay += dt;
    parts.view->update(dt);
}

// Input

bool BallScreen::onTouchBegan(const Touch& touch) {
    // The base class gets the touch in any case, even when the board has taken it.
    if (const auto cell = parts.view->getGrid().cellAt(touch.location); cell && cycle->takesTouches())
        touchCell(*cell);
    return BaseGUI::onTouchBegan(touch);
}

void BallScreen::onButtonRelease(int id, const Touch& /*touch*/) {
    // Ids that are not shared match no case and do nothing, so a derived screen can handle its own
    // and pass the rest on.
    switch (static_cast<SharedButton>(id)) {
    case SharedButton::Back:
        return pressBack();
    case SharedButton::Sound:
        return soundButton.toggle();
    case SharedButton::Undo:
        return undo();
    }
}

void BallScreen::onBackKey() {
    Navigation::showModePanel();
}

void BallScreen::settle(Leave reason) {
    // Settling comes before saving, so that the stored board and score are those after the
    // finished turn. Going to the background does not count as leaving, so a game that ends then
    // may still show its result.
    settleTurn(reason != Leave::Background);
    saveOnLeave();
}

void BallScreen::settleTurn(bool leave) {
    // Calls may nest: an inner one with `false` cannot lower a flag that an outer one has raised,
    // and each puts back the value it found.
    const bool wasLeaving = std::exchange(leaving, leaving || leave);
    cycle->settle();
    leaving = wasLeaving;
}

// The turn goes on behind the question.
void BallScreen::askNewGame() {
    gui<GUIDialog>().showGUI(
        localizedString("START_NEW_GAME"), [this] { okNewGame(); }, false);
}

// The game given up and the one dealt reach the file together.
void BallScreen::okNewGame() {
    cycle->writeAsOne([this] {
        // The last turn may still score, so it is played out before the score is held against the
        // advertisement limit.
        settleTurn(true);
        if (score > traits.adScore)
            JNIUtils::showAdsFull();
        // `newGame` resumes whatever the record calls in progress, so the old game has to be given
        // up first.
        abandonGame();
        newGame();
    });
}

void BallScreen::openSlots() {
    settleTurn();
    game->loadSave();
    savePreference();
    gui<GUISave>().showGUI(true);
}

void BallScreen::undo() {
    // A refused undo costs nothing, as the stock is only reduced after the cycle has taken the
    // turn back.
    if (!cycle->undo())
        return;
    updateScore(undoScore);
    store(keys::numUndo, --game->numUndo);
}

void BallScreen::onUndoReady(bool ready) {
    if (BaseButton* button = getButton(SharedButton::Undo))
        button->setEnable(ready);
}

// Turn

void BallScreen::onMoveStarted() {
    // Kept from before the move, so that one undo takes back all points of the turn.
    undoScore = score;
    record.setPlaying(true);
}

void BallScreen::onBallsEaten(std::span<const PlacedCode> eaten) {
    const auto balls = static_cast<int>(eaten.size());
    const int points = eatScore(balls);
    playEatSound(balls);
    // Must run before `updateScore`, which offers the new score as the best; the comparison would
    // then find nothing left to beat.
    checkIsNewBest(points);
    updateScore(std::min(score + points, kLargestCount));
    showPoints(*pointsText, points, eaten);
    if (parts.banner)
        parts.banner->praise(balls);
}

int BallScreen::eatScore(int balls) const {
    return classicEatScore(balls);
}

void BallScreen::playEatSound(int balls) const {
    BallEffects::playScoreSound(balls);
}

void BallScreen::showPoints(PointsText& text, int points, std::span<const PlacedCode> /*eaten*/) {
    text.riseFromScore(points, parts.scoreboard->getScoreCentre());
}

void BallScreen::checkIsNewBest(int points) {
    // Equalling the best is not enough. With a best of 100 and a score of 95, five balls bring 5
    // points and no celebration, while six bring 12 and set it off.
    if (newBestShown || record.getBest() >= score + points)
        return;
    newBestShown = true;
    parts.newBest->play();
    GameSound::playWin();
}

void BallScreen::updateScore(int value) {
    score = value;
    // Offered first, so that the scoreboard reads a best that already takes this score into
    // account.
    record.offerBest(score);
    parts.scoreboard->setScores(score, record.getBest());
}

void BallScreen::onBoardFull() {
    // The record is dropped before the animation and not in its callback, so a leave in between
    // finds the game already given up.
    record.drop();
    parts.view->showGameOver(Hush::keep([this] { showResult(); }));
}

void BallScreen::showResult() {
    // The screen is closing, or the program ending: the game is over and stored, and the next show starts another.
    if (leaving)
        return;
    // Whatever is still open was about the game that has just ended.
    GUIManager& manager = GUIManager::getInstance();
    // Closes whatever lies on top, one by one. This screen has to be in the manager's list, as
    // reaching it is what ends the loop.
    while (manager.getLastGui() != this)
        manager.removeFromListGui(*manager.getLastGui());
    gui<GUIResult>().showGUI(score, record.getBest());
}

// Save

void BallScreen::savePreference() {
    record.save(parts.board->getCells(), score);
}

void BallScreen::savePlayTime() {
    store(keys::timePlay, static_cast<int>(game->timePlay));
    flushSettings();
}

void BallScreen::saveBallLook() {
    store(keys::scaleBall, game->scaleBall);
    store(keys::brightBall, game->brightBall);
    flushSettings();
}

} // namespace kavrin
