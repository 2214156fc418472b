/*
 * Plays a run of timed levels, whose level number, score and elapsed seconds live in the shared
 * game data and are judged through LevelRun. dealBoard sizes the board and its drawing for the
 * current level, update watches the time limit and updateScore the target. A level that is
 * completed leads, after its banner, to a dialog that deals the next one. Time running out, a full
 * board and the end of the last level all go through doEndGame, while abandoning a game ends the
 * run directly.
 */
#include "ballgame/screens/GUILevelLine.h"

#include "ballgame/board/EatScore.h"
#include "ballgame/board/LevelRun.h"
#include "ballgame/sprites/ComboBanner.h"
#include "ballgame/sprites/LevelCells.h"
#include "ballgame/sprites/LevelPanel.h"
#include "ballgame/sprites/SkinnedBoardView.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/Hush.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "engine/actions/Actions.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

constexpr int kScoreDigits = 7;
constexpr int kLevelsPerAd = 3;

} // namespace

GUILevelLine::GUILevelLine() : BallScreen({.crashKey = "GUILevel", .savesUnmoved = true}, BallRecord::levels()) {}

// Build

void GUILevelLine::initGUI() {
    const BaseButton& back = addButtons();
    panel = add<LevelPanel>(back.getPositionY() - 0.8f * back.getHeight(), 0.5f * back.getHeight());
    // The strip is kept as a member, because updateBrick lays out each new board below it long
    // after the build.
    strip = areaOf(*addPanel("bgScore.png", panel->getBottom()));
    cellBackgrounds = add<LevelCells>();

    view = make<SkinnedBoardView>(board);
    assemble({.board = &board,
              .view = view,
              .scoreboard = make<BallScoreboard>(strip, strip.centre().y, kScoreDigits),
              .newBest = make<NewBestEffect>(strip.centre()),
              .banner = make<ComboBanner>(strip, strip.centre() - Vec2{0, 0.45f * strip.width})});
}

BaseButton& GUILevelLine::addButtons() {
    BaseButton& back = addFrame();
    addButton(SharedButton::Undo, "btnUndo.png", From::Sheet)->placeLeftOf(*getButton(SharedButton::Sound));

    BaseButton& skin = skinButton.addTo(*this, Button::Skin);
    skin.setPosition(0.7f * skin.getWidth(), back.getPositionY());
    BaseButton& newGameButton = *addButton(Button::NewGame, "btnNewGame.png", From::Sheet);
    newGameButton.setPosition(skin.getPositionX() + 0.9f * newGameButton.getWidth(), back.getPositionY());

    slideInOnShow({{SharedButton::Back, 0},
                   {SharedButton::Sound, 0.05f},
                   {SharedButton::Undo, 0.15f},
                   {Button::NewGame, 0.2f},
                   {Button::Skin, 0.3f}});
    return back;
}

// Start

int GUILevelLine::dealBoard() {
    // A run that is already going is continued at its current level.
    if (!LevelRun::isRunning())
        LevelRun::begin();
    // A record without a game in play means a fresh board, so the clock starts at zero; a resumed
    // game keeps the seconds it has used.
    if (!getRecord().isPlaying())
        game->saveTime = 0;

    const LevelData& level = LevelRun::getLevel();
    // The measures come before the base deals, and updateBrick follows because it reads the
    // board's size.
    board.setMeasures(level.boardSize, level.lineLength, level.nextBalls);
    BallScreen::dealBoard();
    updateBrick();
    panel->showLevel();
    // The level's own score replaces the result of the base's deal.
    return game->scoreLevel;
}

// Runs on each deal, since levels differ in size. The cell backgrounds and the balls share one
// grid, which keeps them aligned.
void GUILevelLine::updateBrick() {
    // With its rim, the board is the square below the strip.
    const float side = strip.width - 2 * LevelCells::kRimWidth;
    // The origin is the lower left corner, hence the side is subtracted from y. The side stays the
    // same for every level: a board of five cells has cells a fifth of it wide, a board of ten has
    // cells half as large.
    const BoardGrid grid{{strip.x + LevelCells::kRimWidth, strip.y - LevelCells::kRimWidth - side},
                         board.getSize(),
                         side / static_cast<float>(board.getSize())};
    cellBackgrounds->layOut(grid);
    view->layOut(grid);
    const float slot = 0.8f * strip.height;
    view->getPreviews().layOut(board.getRules().nextBalls, strip.centre(), 1.1f * slot, slot);
}

void GUILevelLine::update(float dt) {
    BallScreen::update(dt);
    // The clock stands still once the cycle is over, so the time spent on the banner and the
    // dialog is not counted, and the run is not ended again on each frame.
    if (getCycle().isOver())
        return;
    game->saveTime += dt;
    panel->showTime();
    if (LevelRun::getSecondsLeft() > 0) {
        panel->warnOfLastSeconds();
        return;
    }
    // The run ends first: a turn still under way then settles as usual, but its removal scores nothing.
    doEndGame();
    settleTurn();
}

// Input

void GUILevelLine::touchCell(PointGame cell) {
    // Noted before the base handles the touch, so the details are there if that handling crashes,
    // and while the selection is still the old one. Touching the selected ball again or an empty
    // cell leaves the note as it was.
    if (isBallCode(board.codeAt(cell)) && cell != getCycle().getSelection())
        JNIUtils::crashlyticSetString("TOUCH_BEGAN_LEVEL",
                                      fmt::format("{} {} {} {}", game->currentLevel, board.getSize(), cell.y, cell.x));
    BallScreen::touchCell(cell);
}

void GUILevelLine::onButtonRelease(int id, const Touch& touch) {
    switch (static_cast<Button>(id)) {
    case Button::Skin:
        skinButton.advance();
        // The balls already on the board change their look only through the redraw.
        return getCycle().redraw();
    case Button::NewGame:
        return askNewGame();
    }
    BallScreen::onButtonRelease(id, touch);
}

void GUILevelLine::onBackKey() {
    BallScreen::onBackKey();
    // doEndGame raises this count; the back key sets it back to zero.
    game->levelEndCount = 0;
}

void GUILevelLine::abandonGame() {
    // With the run ended, the next dealBoard begins a new one instead of continuing this level.
    LevelRun::end();
    BallScreen::abandonGame();
}

// Turn

void GUILevelLine::onLinesFound(std::span<const PlacedCode> eaten) {
    view->showParticle(eaten, getParts().scoreboard->getScoreCentre());
}

void GUILevelLine::onBallsEaten(std::span<const PlacedCode> eaten) {
    // Nothing scores once the run has ended.
    if (LevelRun::isRunning())
        BallScreen::onBallsEaten(eaten);
}

int GUILevelLine::eatScore(int balls) const {
    // The level's line length counts as well as the number of balls, so the same removal can score
    // differently on another level.
    return levelEatScore(balls, board.getRules().lineLength);
}

void GUILevelLine::updateScore(int value) {
    BallScreen::updateScore(value);
    // Stored before the panel and LevelRun are asked, as both are concerned with the score of the
    // level.
    game->scoreLevel = value;
    panel->showScore();
    // Reaching the target exactly is enough, and points beyond it do no harm.
    if (LevelRun::getPointsLeft() <= 0)
        completeLevel();
}

void GUILevelLine::completeLevel() {
    // The cycle is finished at once, not after the banner, so update stops the clock while the
    // banner is on show.
    getCycle().finish(GameState::LevelComplete);
    getParts().banner->announce("levelComplete.png", strip.centre() - Vec2{0, strip.width / 2});
    GameSound::playLevelUp();
    runAction(after(ComboBanner::kShowTime,
                    Hush::keep([this] { LevelRun::isOnLastLevel() ? doEndGame() : showNextLevel(); })));
}

void GUILevelLine::showNextLevel() {
    // Advancing comes first, because the message, the advertisement and the save below all concern
    // the new level.
    LevelRun::advance();
    const LevelData& level = LevelRun::getLevel();
    const std::string message =
        fmt::format("Next level: {}\nBall to eat: {} Balls \nTarget Score: {} Points \nLimit Time: {} Seconds \n",
                    game->currentLevel + 1, level.lineLength, LevelRun::getOwnTarget(), level.timeLimit);
    // The next board is dealt only when the dialog calls back; until then the run goes on without
    // a board.
    gui<GUIDialog>().showGUI(
        message, [this] { newGame(); }, true);
    // The level number counts from zero, so indices 2, 5 and 8 bring an advertisement, ahead of
    // the levels shown as 3, 6 and 9.
    if ((game->currentLevel + 1) % kLevelsPerAd == 0)
        JNIUtils::showAdsFull();
    savePreference();
}

void GUILevelLine::doEndGame() {
    ++game->levelEndCount;
    // Sent while the run still stands, with the level it got to.
    JNIUtils::sendEvent("complete_level", std::to_string(game->currentLevel));
    getCycle().finish(GameState::Ended);
    LevelRun::end();
    showResult();
}

// Save

void GUILevelLine::savePreference() {
    store(keys::saveTime, game->saveTime);
    store(keys::currentLevel, game->currentLevel);
    // A copy, so that blanking it below leaves the board itself alone.
    std::vector<int> cells = board.getCells();
    // The next level has no board yet, but the loader drops a run whose stored board does not fit its level.
    if (LevelRun::isRunning() && !getRecord().isPlaying()) {
        // A next level of seven by seven is stored as 49 empty cells.
        const auto side = static_cast<std::size_t>(LevelRun::getLevel().boardSize);
        cells.assign(side * side, kEmptyCode);
    }
    getRecord().write(cells, game->scoreLevel);
}

void GUILevelLine::saveOnLeave() {
    BallScreen::saveOnLeave();
    saveBallLook();
    savePlayTime();
}

} // namespace kavrin
