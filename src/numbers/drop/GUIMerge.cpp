/*
 * Runs the screen around the falling-number board: it lays out buttons, score panels and board,
 * passes touches and frames on, and takes back the points. The board drives each turn and calls
 * addScore and endGame here, while the score and the best are kept here and stored as they change.
 * showGUI starts a game, with the old score if the board could resume the saved one. settle
 * completes the turn under way and writes the result out.
 */
#include "numbers/drop/GUIMerge.h"

#include "core/BuildSettings.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/actions/Easing.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/tiles/GroupNewNumber.h"
#include "numbers/tiles/NightLook.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"

namespace kavrin {

namespace {

constexpr float kButtonSpacing = 1.05f;
constexpr float kBoardWidthShare = 0.9f;
constexpr float kFrameEdge = 2;
constexpr int kLeaderboard = 1;

constexpr Vec2 kFromLeft{-300, 0};
constexpr Vec2 kFromRight{300, 0};
constexpr Vec2 kFromBelow{0, -500};

} // namespace

// Build

void GUIMerge::initGUI() {
    NightLook::addGround(*this);
    addButtons();
    // The sound button is placed before the hidden buttons, which line up on it. The panels and
    // the board measure from the back button, so they come later still.
    soundButton.getButton().placeLeftOf(*backButton, kButtonSpacing);
    addHiddenButtons();
    addPanels();
    addBoard();
    newNumberOverlay = add<GroupNewNumber>([this] { resumeGame(); });
}

void GUIMerge::addHiddenButtons() {
    const BaseButton& sound = soundButton.getButton();
    BaseButton* download = addButton(HiddenButton::Download, "btnDownload.png", From::File);
    download->setPosition(sound.getPosition() - Vec2{1.2f * download->getWidth(), 0});
    BaseButton* spare = addButton(HiddenButton::Spare, "btnSoundOff.png", From::File);
    spare->placeLeftOf(sound, kButtonSpacing);
    BaseButton* leaderboard = addButton(HiddenButton::Leaderboard, "btnTop.png", From::File);
    leaderboard->placeLeftOf(*spare, kButtonSpacing);
    for (BaseButton* button : {download, spare, leaderboard})
        button->setVisible(false);
}

void GUIMerge::addPanels() {
    scorePanel = NightLook::addScorePanel(*this, kPanelStyle);
    bestPanel = NightLook::addBestPanel(*this, kPanelStyle);
    const Size size = scorePanel->getContentSize();
    scorePanel->setPosition(0.6f * size.width, backButton->getPositionY());
    bestPanel->setPosition(scorePanel->getPosition() + size.at(1.1f, 0));

    best = load(keys::highscoreMerge);
    bestPanel->setValue(best);
}

void GUIMerge::addBoard() {
    board = make<GroupCenter>(*this);

    const Size view = getContentSize();
    const Size size = board->getContentSize();
    const float top = backButton->getPositionY() - backButton->getHeight();
    // The smaller scale wins, so that the board fits both ways. In a view 480 wide, a board 400
    // wide may grow to 0.9 * 480 / 400 = 1.08; if the height allows just 0.95, it gets 0.95.
    const float fit =
        std::min(kBoardWidthShare * view.width / size.width, (top - kBottomMarginShare * view.height) / size.height);
    board->setScale(fit);
    board->setPosition(view.width / 2, top - fit * size.height);

    // Read after scaling and placing, because the frame follows the final outline. It reaches 2
    // units past the board above and below, and is flush with it at the sides.
    const Rect box = board->getBoundingBox();
    addBoardFrame({box.x, box.y - kFrameEdge, box.width, box.height + 2 * kFrameEdge});
    addChild(board);
}

// Start

void GUIMerge::showGUI() {
    GUIManager::getInstance().showGui(*this);
    showEffect();
    newGame();
}

void GUIMerge::showEffect() {
    moveEffect(*board, kFromBelow, 0, exponentialOut);
    moveEffect(*scorePanel, kFromLeft, 0.2f, exponentialOut);
    moveEffect(*bestPanel, kFromLeft, 0.3f, exponentialOut);
    moveEffect(soundButton.getButton().getImage(), kFromRight, 0.4f, exponentialOut);
    moveEffect(backButton->getImage(), kFromRight, 0.5f, exponentialOut);
}

void GUIMerge::newGame() {
    // The board, the flags and the score of the new game reach the file together.
    TurnWrite start;
    start.open();
    // The overlay is dismissed first, since starting the board can open it again through genBall.
    newNumberOverlay->dismiss();
    // The saved score has to be read before updateScoreSum writes over it. A game that is not
    // resumed starts at 0, and that 0 is stored too.
    score = board->newGame() ? load(keys::saveScoreMerge) : 0;
    updateScoreSum();
}

// Input

void GUIMerge::update(float dt) {
    board->update(dt);
}

bool GUIMerge::onTouchBegan(const Touch& touch) {
    board->doMoveBall(board->toLocal(touch.location));
    return BaseGUI::onTouchBegan(touch);
}

void GUIMerge::onTouchMoved(const Touch& touch) {
    BaseGUI::onTouchMoved(touch);
    board->doMoveBall(board->toLocal(touch.location));
}

void GUIMerge::onTouchEnded(const Touch& touch) {
    BaseGUI::onTouchEnded(touch);
    board->doDropBall(board->toLocal(touch.location));
}

void GUIMerge::onButtonRelease(int id, const Touch& touch) {
    NumberScreen::onButtonRelease(id, touch);
    if (id == static_cast<int>(HiddenButton::Leaderboard))
        JNIUtils::submitScore(best, kLeaderboard);
    else if (id == static_cast<int>(HiddenButton::Download))
        JNIUtils::openApp(build::kDropPackageId);
}

void GUIMerge::onBackKey() {
    Navigation::showMiniGames();
}

void GUIMerge::settle(Leave /*reason*/) {
    // This can still add points, so the score is tested after it and not before.
    board->finishTurn();
    if (score > 0)
        board->saveGame();
    flushSettings();
}

// Score

void GUIMerge::addScore(int points) {
    score += points;
    updateScoreSum();
}

void GUIMerge::updateScoreSum() {
    scorePanel->setValue(score);
    // GroupCenter::newGame looks at this value to tell whether there is a game to resume; a stored
    // board with a score of 0 is ignored.
    store(keys::saveScoreMerge, score);
    if (score > best) {
        best = score;
        bestPanel->setValue(best);
        store(keys::highscoreMerge, best);
    }
    flushSettings();
}

void GUIMerge::resumeGame() {
    board->resumeGame();
}

void GUIMerge::endGame() const {
    gui<GUIResult>().showGUI(score, best);
}

} // namespace kavrin
