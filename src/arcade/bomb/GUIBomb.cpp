/*
 * Runs the bomb game: it turns touches, buttons and frame updates into moves on the board, and
 * passes the results to the board's node, the HUD, the tutorial and the store. A new deal is
 * Ready, the first touch on a cell makes it Playing, and a win or a bomb makes it Over; a resumed
 * game starts in Playing. A short press opens cells on release, a long one sets a flag from
 * update, and a drag or pinch goes to BombNavigation and cancels both. After a turn, finishTurn
 * either ends the game or saves it.
 */
#include "arcade/bomb/GUIBomb.h"

#include "arcade/bomb/GUIMenuBomb.h"
#include "core/Ads.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

#include <limits>

namespace kavrin {

namespace {

constexpr float kCellsAcrossView = 10;
constexpr float kZoomWaitPerRing = 0.1f;
constexpr float kFlagHoldTime = 0.3f;
constexpr float kOpenInterval = 0.02f;
constexpr float kOpenSoundInterval = 0.1f;
constexpr float kExplosionTime = 1;
constexpr float kFitWait = 0.5f;
constexpr float kLongestGameWithoutAd = 60;

constexpr int kFlagVibration = 0;
constexpr int kExplosionVibration = 2;

/// The 1 and 2 keys put a second finger down and lift it, so that a mouse can pinch.
constexpr int kKeyFingerId = 1;
constexpr float kKeyFingerInset = 200;

// Gives small openings one sound per cell and levels off for large ones: 2 cells give 2 sounds, 3
// to 5 give 4, 6 to 14 give 5, and 15 or more give 6.
int countOpenSounds(int cellCount) {
    if (cellCount < 3)
        return cellCount;
    if (cellCount < 6)
        return 4;
    return cellCount < 15 ? 5 : 6;
}

} // namespace

// Build

void GUIBomb::initGUI() {
    // The level is set before the field is built from the board, and the field must exist before
    // the navigation, which keeps a reference to it.
    board.setLevel(game->currentMode);
    boardNode = add<BombField>(board);
    navigation = std::make_unique<BombNavigation>(*boardNode, getContentSize());
    hud = std::make_unique<BombHud>(*this);

    loadEffect("tile_light");
    bestArmature = addEffect(*this, "cast_skill_vua_le_hoi", getContentSize().at(0.5f, 0.8f));
    help =
        add<GroupBombHelp>([this](PointGame cell) { return getPosCell(cell.x, cell.y); }, [this] { finishTutorial(); });

    enableBackKey();
    listenToKeysAndWheel();
}

void GUIBomb::listenToKeysAndWheel() {
    listen().keyPressed = [this](Key key) {
        // The finger is put down 200 from the left and 200 below the top. All its places are the
        // same, so it stands still while the mouse moves.
        const Vec2 place{kKeyFingerInset, getContentSize().height - kKeyFingerInset};
        if (key == Key::Digit1 || key == Key::Digit2)
            navigation->changeListTouch({kKeyFingerId, place, place, place},
                                        key == Key::Digit1 ? ChangeTouch::Add : ChangeTouch::Remove);
    };
    listen().wheelTurned = [this](Vec2 /*location*/, float steps) {
        // The tutorial's guidance would be left pointing beside its cell.
        if (!help->isVisible())
            navigation->turnWheel(steps);
        return true;
    };
}

// Start

void GUIBomb::showGUI() {
    GUIManager::getInstance().showGui(*this);
    newGame();
}

/// The game given up and the new level reach the file together.
void GUIBomb::startLevel(int level) {
    // The bracket takes in newGame too, which stores the mode and flushes the settings.
    turnWrite.open();
    board.setLevel(level);
    BoardDataBomb::discardStoredGame();
    newGame();
    turnWrite.close();
}

void GUIBomb::newGame() {
    // Drops an endGame still pending from an explosion, which would otherwise end the new game up
    // to a second after its start.
    stopAllActions();
    navigation->clearTouches();
    hold.reset();
    GameSound::playStart();

    dealOrResume();
    store(keys::currentMode, board.getLevel());
    flushSettings();

    // The order matters: the fit is worked out from the size of the laid-out board, and
    // playOpening reads the fitted scale back from the node. A wait of 0 makes the fit take effect
    // at once.
    boardNode->layOut();
    navigation->scaleToFitScreen(0);
    hud->startGame(board.getLevel());
    hud->setBombsLeft(board.getNumBombRemain());
    hud->setBestTime(game->bestTime[board.getLevel()]);
    hud->setTime(getSeconds());
    bestArmature->setVisible(false);
    help->rewind();
    help->setVisible(game->showHelpBomb);
    // A resumed game is already Playing, so it skips the opening wave and zoom and stays fitted to
    // the screen.
    if (gameState == State::Ready)
        playOpening();
}

void GUIBomb::dealOrResume() {
    // Taking the saved time also clears it, so the same save is not resumed twice. Less than one
    // second means that there is no saved game, and the tutorial gets a fresh deal in any case.
    const int savedSeconds = std::exchange(game->currentTime, 0);
    if (savedSeconds < 1 || game->showHelpBomb) {
        board.genData();
        elapsed = 0;
        gameState = State::Ready;
    } else {
        board.setLevel(game->currentMode);
        board.loadData();
        elapsed = static_cast<float>(savedSeconds);
        gameState = State::Playing;
    }
}

void GUIBomb::playOpening() {
    boardNode->playOpeningWave();
    hud->showHint(game->showHelpBomb ? "Let's try Tutorial!" : "You can zoom in or zoom out");

    // Ten cells across the view: a board that wide opens whole between the bars, a wider one is panned and zoomed.
    const float fittedScale = boardNode->getScale();
    const float tenAcross = getContentSize().width / kCellsAcrossView / BombField::kCellSize;
    const float playingScale = board.getColumns() <= kCellsAcrossView ? std::min(fittedScale, tenAcross) : tenAcross;
    // The zoom waits 0.1 seconds for each ring: a board of 20 rows has 10 rings and waits one
    // second.
    const int rings = board.getRows() / 2;
    navigation->zoomTo(game->showHelpBomb ? fittedScale : playingScale, kZoomWaitPerRing * static_cast<float>(rings),
                       [this] { callbackNewGame(); });
}

void GUIBomb::callbackNewGame() {
    if (game->showHelpBomb)
        help->advance();
}

// Input

std::optional<PointGame> GUIBomb::findCell(Vec2 place) const {
    // A board that is zoomed or panned can reach under the bars, where its cells must not be hit.
    // In a view 800 high, cells answer from 130 up to just below 700.
    const bool onABar = place.y >= getContentSize().height - BombNavigation::kTopBarHeight ||
                        place.y < BombNavigation::kBottomBarHeight;
    return onABar ? std::nullopt : boardNode->findCell(place);
}

bool GUIBomb::onTouchBegan(const Touch& touch) {
    startAds(AdEdition::BombFinder);
    moved = false;
    // A second finger replaces the press of the first, so the hold belongs to the latest touch.
    hold.reset();
    // After the end no finger is recorded, so a touch can neither open a cell nor fling the board.
    if (const auto cell = findCell(touch.location); cell && gameState != State::Over) {
        gameState = State::Playing;
        hold = Hold{*cell};
        navigation->changeListTouch(touch, ChangeTouch::Add);
    }
    return BaseGUI::onTouchBegan(touch);
}

void GUIBomb::onTouchMoved(const Touch& touch) {
    if (help->isVisible())
        return;
    // follow returns false for a step of 5 or less, so a slightly trembling finger keeps its press
    // and can still open or flag.
    if (isPlaying() && navigation->follow(touch)) {
        hold.reset();
        moved = true;
    }
    BaseGUI::onTouchMoved(touch);
}

void GUIBomb::onTouchEnded(const Touch& touch) {
    // The finger is counted before forgetTouch removes it. When the first finger of a pinch lifts,
    // two are still recorded, so nothing is opened or flung.
    if (isPlaying() && navigation->hasOneTouch()) {
        // The press has gained time only if updateHold has run since the touch began. The cell
        // opened is the one under the finger at release.
        if (hold && hold->seconds > 0) {
            if (const auto cell = findCell(touch.location))
                tap(*cell);
        } else if (moved) {
            navigation->fling();
        }
    }
    forgetTouch(touch);
    BaseGUI::onTouchEnded(touch);
}

void GUIBomb::onTouchCancelled(const Touch& touch) {
    forgetTouch(touch);
    BaseGUI::onTouchCancelled(touch);
}

void GUIBomb::forgetTouch(const Touch& touch) {
    hold.reset();
    moved = false;
    navigation->changeListTouch(touch, ChangeTouch::Remove);
}

void GUIBomb::update(float dt) {
    boardNode->update(dt);
    // This can end the game by a flag, so isPlaying is asked only afterwards. While the tutorial
    // refuses a flag the result is false, and the clock stands still for that frame.
    if (!updateHold(dt))
        return;
    if (isPlaying())
        elapsed += dt;
    hud->setTime(getSeconds());
}

bool GUIBomb::updateHold(float dt) {
    if (!isPlaying() || !hold || !navigation->hasOneTouch())
        return true;
    hold->seconds += dt;
    if (hold->seconds < kFlagHoldTime)
        return true;

    // Copied, because the hold is cleared before the cell is used.
    const PointGame cell = hold->cell;
    // A refusal leaves the hold in place: the question is put again on the next frame, and letting
    // go still counts as a tap.
    if (!help->checkCanAction(cell.x, cell.y, HelpType::Flag))
        return false;
    // Clearing the hold makes one press set one flag, and keeps the release from opening the cell
    // as well.
    hold.reset();
    JNIUtils::vibrate(kFlagVibration);
    if (board.getState(cell) != CellDataState::Opened)
        toggleFlag(cell);
    return true;
}

void GUIBomb::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    switch (BombButton{id}) {
    case BombButton::Back:
        return pressBack();
    case BombButton::Sound:
        return hud->toggleSound();
    case BombButton::Message:
        hud->hideGround();
        return newGame();
    case BombButton::Face:
        return gui<GUIMenuBomb>().showGUI();
    case BombButton::Top:
        return submitBestTime();
    }
}

void GUIBomb::submitBestTime() const {
    constexpr int kMilliseconds = 1000;
    // Capped so that the product fits an int: at most 2147483 seconds, which gives 2147483000
    // milliseconds.
    const int seconds = std::min(game->bestTime[board.getLevel()], std::numeric_limits<int>::max() / kMilliseconds);
    JNIUtils::submitScore(seconds * kMilliseconds, board.getLevel());
}

void GUIBomb::onBackKey() {
    Navigation::showMiniGames();
}

/// Every move is stored as it is made; the clock is stored here.
void GUIBomb::settle(Leave /*reason*/) {
    saveData();
}

// Turn: a tap that opens cells, or a flag, reaches the file in one write with the best time and the end of the game
// or of the tutorial that it brings.

void GUIBomb::tap(PointGame cell) {
    // A flag protects its cell from being opened; it has to be taken off first.
    if (board.getState(cell) == CellDataState::Flagged || !help->checkCanAction(cell.x, cell.y, HelpType::Open))
        return;
    if (const std::vector<PointGame> cells = board.getDataFromPoint(cell); !cells.empty()) {
        turnWrite.open();
        open(cells);
        turnWrite.close();
        return;
    }

    // There was nothing to open, so the tap is answered with a sound and a pulse on the cells the
    // board names.
    GameSound::playFail();
    for (const PointGame neighbour : board.getDataNotiFromPoint(cell))
        boardNode->getCell(neighbour).effectNoti();
}

void GUIBomb::open(const std::vector<PointGame>& cells) {
    if (help->isVisible())
        help->advance();
    playSoundOpen(static_cast<int>(cells.size()));

    // Cells open one after another, 0.02 seconds apart; with ten cells the last one starts after
    // 0.18 seconds.
    float wait = 0;
    for (const PointGame cell : cells) {
        board.setCell(cell.x, cell.y, CellDataState::Opened);
        // A bomb ends the turn here: the cells after it stay as they were, and finishTurn is
        // skipped because explode brings its own ending.
        if (board.hasBomb(cell))
            return explode(cell);
        boardNode->refresh(cell, wait);
        wait += kOpenInterval;
    }
    finishTurn();
}

void GUIBomb::playSoundOpen(int cellCount) {
    const int times = countOpenSounds(cellCount);
    // Sounds left over from the previous opening are dropped. The first new one plays now and the
    // rest follow by the timer, so 8 cells give one at once and four more 0.1 seconds apart.
    stopAction("openSounds");
    if (times > 0)
        GameSound::playOpenCell();
    if (times > 1)
        runNamedAction("openSounds", repeat(after(kOpenSoundInterval, GameSound::playOpenCell), times - 1));
}

void GUIBomb::toggleFlag(PointGame cell) {
    turnWrite.open();
    const bool raising = board.getState(cell) == CellDataState::Closed;
    board.setCell(cell.x, cell.y, raising ? CellDataState::Flagged : CellDataState::Closed);
    boardNode->refresh(cell);
    hud->setBombsLeft(board.getNumBombRemain());
    if (raising)
        GameSound::playBombGuess();
    else
        GameSound::playBombUnGuess();

    // The turn is saved before the tutorial advances. finishTutorial discards the stored game, and
    // a save made after it would bring that game back.
    finishTurn();
    if (raising && help->isVisible())
        help->advance();
    turnWrite.close();
}

void GUIBomb::finishTurn() {
    if (board.checkWin())
        endGame();
    else
        saveData();
}

void GUIBomb::explode(PointGame bomb) {
    // Set now, not when endGame runs a second later, so that taps are ignored and leaving in
    // between discards the game instead of saving it.
    gameState = State::Over;
    JNIUtils::vibrate(kExplosionVibration);
    navigation->shake();
    boardNode->explode(bomb);
    GameSound::playBomb();
    runNamedAction("endGame", after(kExplosionTime, [this] { endGame(); }));
    BoardDataBomb::discardStoredGame();
}

// End

void GUIBomb::endGame() {
    gameState = State::Over;
    // Reached at once from a winning turn and after a delay from an explosion, so a bomb that went
    // off has to be ruled out here.
    if (board.checkWin() && !board.hasExploded())
        showWin();
    else
        showLoss();
    // Any wait other than 0 makes the board ease back into view instead of jumping.
    navigation->scaleToFitScreen(kFitWait);
    BoardDataBomb::discardStoredGame();
    if (elapsed > kLongestGameWithoutAd)
        JNIUtils::showAdsFull();
}

void GUIBomb::showWin() {
    const std::string time = GameUtility::convertToTime(getSeconds());
    // A reference, so the assignment below changes the stored table itself. A best time of 0 means
    // that the level has none yet.
    int& best = game->bestTime[board.getLevel()];
    if (best == 0 || elapsed < static_cast<float>(best)) {
        best = getSeconds();
        store(keys::bestTime(board.getLevel()), best);
        flushSettings();
        hud->setBestTime(best);
        hud->showEnd(true, "New Best Time: " + time + ". Click here to contine >>>>>>");
        bestArmature->setVisible(true);
        bestArmature->gotoAndPlay("run");
        GameSound::playFirework();
    } else {
        hud->showEnd(true, "Your Time: " + time + ". New Game ->>>>>>");
    }
    GameSound::playWin();
}

void GUIBomb::showLoss() {
    // The number of mistakes shown is used as a cell count: 7 mistakes give five sounds, and none
    // gives silence.
    playSoundOpen(boardNode->showMistakes());
    hud->showEnd(false, "You Lose. New Game ->>>>>>");
}

void GUIBomb::finishTutorial() {
    // Cleared before the dialog can call newGame, which would otherwise deal another tutorial.
    game->showHelpBomb = false;
    store(keys::showHelpBomb, false);
    BoardDataBomb::discardStoredGame();
    elapsed = 0;
    // The first real game is played on level 0, and newGame stores that level as the current mode.
    board.setLevel(0);
    help->setVisible(false);
    gui<GUIDialog>().showGUI(
        "Find all bombs and open all cells to finish the game. Let's try!", [this] { newGame(); }, true);
}

// Save

void GUIBomb::saveData() const {
    // Rounded up, so that a game only 0.3 seconds old is stored as 1 and not taken by dealOrResume
    // for no game at all. In Ready and Over there is nothing to resume.
    if (isPlaying())
        board.storeGame(static_cast<int>(std::ceil(elapsed)));
    else
        BoardDataBomb::discardStoredGame();
}

} // namespace kavrin
