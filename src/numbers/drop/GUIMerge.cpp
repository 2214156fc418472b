#include "numbers/drop/GUIMerge.h"

#include "core/BuildSettings.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/actions/Easing.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/tiles/GroupNewNumber.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"
#include "ui/ScorePanel.h"

namespace kavrin {

namespace {

constexpr Color kGround{50, 50, 50};
constexpr Color kPanelTint{25, 25, 25};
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
    addBackground("bgWhite.png", From::File)->setColor(kGround);
    addButtons();
    soundButton.getButton().placeLeftOf(*backButton, kButtonSpacing);
    addHiddenButtons();
    addPanels();
    addBoard();
    newNumberOverlay = add<GroupNewNumber>([this] { resumeGame(); });

    addEntrance(*board, kFromBelow, 0, exponentialOut);
    addEntrance(*scorePanel, kFromLeft, 0.2f, exponentialOut);
    addEntrance(*bestPanel, kFromLeft, 0.3f, exponentialOut);
    addEntrance(soundButton.getButton().getImage(), kFromRight, 0.4f, exponentialOut);
    addEntrance(backButton->getImage(), kFromRight, 0.5f, exponentialOut);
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
    scorePanel = addPanel("480_800/bgNumber.png", "SCORE");
    bestPanel = addPanel("480_800/bgNumber.png", "BEST");
    const Size size = scorePanel->getContentSize();
    scorePanel->setPosition(0.52f * size.width, backButton->getPositionY());
    bestPanel->setPosition(scorePanel->getPosition() + size.at(1.1f, 0));
    scorePanel->setColor(kPanelTint);
    bestPanel->setColor(kPanelTint);

    best = load(keys::highscoreMerge);
    bestPanel->setValue(best);
}

void GUIMerge::addBoard() {
    addBoardFrame();
    board = add<GroupCenter>(*this);

    const Size view = getContentSize();
    const Size size = board->getContentSize();
    const float top = backButton->getPositionY() - backButton->getHeight();
    const float fit =
        std::min(kBoardWidthShare * view.width / size.width, (top - kBottomMarginShare * view.height) / size.height);
    board->setScale(fit);
    board->setPosition(view.width / 2, top - fit * size.height);
    boardFrame->setContentSize({fit * size.width, fit * size.height + 2 * kFrameEdge});
    boardFrame->setPosition(board->getPosition() - Vec2{0, kFrameEdge});
}

// Start

void GUIMerge::showGUI() {
    GUIManager::getInstance().showGui(*this);
    newGame();
}

void GUIMerge::newGame() {
    newNumberOverlay->dismiss();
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
    if (score > 0)
        board->saveGame();
    Navigation::showMiniGames();
}

// Score

void GUIMerge::addScore(int points) {
    score += points;
    updateScoreSum();
}

void GUIMerge::updateScoreSum() {
    scorePanel->setValue(score);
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
