/*
 * Runs the bubble game's screen. A touch goes to the rules, which play the whole turn at once; the
 * screen then shows that finished turn through a chain of delayed callbacks: travel, growing of
 * new bubbles, each merge, cash-in, end. Input stays off for the length of the chain, so the turn
 * it reads cannot change under it. `score` trails the rules' score and catches up as points are
 * shown, while saving uses the rules' own state.
 */
#include "arcade/bubble/GUIBubble.h"

#include "arcade/bubble/BubbleBoardView.h"
#include "arcade/bubble/BubbleEffects.h"
#include "arcade/bubble/BubbleTopBar.h"
#include "arcade/bubble/BubbleTutorial.h"
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/Hush.h"
#include "core/IntList.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"
#include "ui/Toast.h"

namespace kavrin {

namespace {

using Level = BoardDataBubble::Level;

constexpr float kTravelTime = 0.1f;
constexpr float kPauseBeforeMerge = 0.1f;
constexpr float kGrowStagger = 0.05f;
constexpr float kGrowTime = 0.4f;
// A little longer than `kGrowTime`, so a bubble has finished growing when its callback runs.
constexpr float kSettleTime = 0.41f;
constexpr float kMergeTime = 0.2f;
constexpr float kCashInTime = 0.8f;
constexpr float kToastTime = 2;

constexpr int kShakes = 7;
constexpr float kShakeTime = 0.02f;
constexpr float kShakeAngle = 0.5f;

constexpr int kExcellentGroup = 6;
constexpr std::size_t kSavedNextLength = 6;

// Four bubbles play the first sound, five the second, and eight or more the last. A size below
// four would wrap round to a huge index and also play the last.
void playScoreSound(int groupSize) {
    constexpr std::array kSounds{GameSound::playScore1, GameSound::playScore2, GameSound::playScore3,
                                 GameSound::playScore4, GameSound::playScore5};
    kSounds[std::min<std::size_t>(groupSize - BubbleRules::kSmallestGroup, kSounds.size() - 1)]();
}

// Only the flag is cleared. The saved board stays in the store, but `newGame` does not load it
// without the flag.
void dropSavedGame() {
    game->isPlayingBubble = false;
    store(keys::isPlayingBubble, false);
    flushSettings();
}

// By now `showHelpBubble` is off, and with the saved game dropped as well, `newGame` is left with
// a fresh normal board.
void okTutorialBubble() {
    dropSavedGame();
    gui<GUIBubble>().newGame();
}

} // namespace

// Build

void GUIBubble::initGUI() {
    const Size view = getContentSize();
    // The screen shakes about its middle.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(view.centre());

    addBackground("lobby_background.png", From::File);
    BaseButton& back = *addBackButton(From::File, "bubble/btnBack.png");
    back.setPosition(view.width - 0.6f * back.getWidth(), view.height - 0.8f * back.getHeight());
    addHiddenButtons(back);
    board = add<BubbleBoardView>(view);
    topBar = add<BubbleTopBar>(view.width, back.getPositionY());
    effects = add<BubbleEffects>();
    // Needs the board to exist, since it keeps a reference to it for placing its hand.
    tutorial = add<BubbleTutorial>(*board, [this] { endTutorial(); });
    enableBackKey();
}

void GUIBubble::addHiddenButtons(const BaseButton& back) {
    BaseButton& sound = soundButton.addTo(*this, Button::Sound, From::File, "bubble/");
    sound.placeLeftOf(back);
    BaseButton& download = *addButton(Button::Download, "btnDownload.png", From::File);
    download.setPosition(back.getPositionX() - 1.1f * download.getWidth(), back.getPositionY());
    BaseButton& undoButton = *addButton(Button::Undo, "bubble/btnUndo.png", From::File);
    // Placed from the sound button, which must therefore have its position already.
    undoButton.placeLeftOf(sound);
    for (BaseButton* button : {&sound, &download, &undoButton})
        button->setVisible(false);
}

// Start

void GUIBubble::showGui() {
    GUIManager::getInstance().showGui(*this);
    newGame();
}

void GUIBubble::newGame() {
    cleanUp();
    // A shake that was cut short would leave the screen tilted.
    setRotation(0);
    effects->clear();
    tutorial->stop();

    // The tutorial goes before a saved game. Its flag is cleared when it ends or when the screen
    // is left.
    if (game->showHelpBubble)
        startTutorial();
    else if (game->isPlayingBubble)
        rules.loadGame(game->bubbleBoard, game->bubbleRand, game->scoreBubble);
    else
        rules.newGame(Level::Normal);

    // Comes before `updateScore`, so that a loaded score counts up from 0 and not from the last
    // game's figure.
    topBar->reset(game->highscoreBubble);
    updateScore(rules.getScore());
    awaitMove();
}

void GUIBubble::startTutorial() {
    gui<GUIDialog>().showGUI(
        "Let's try tutorial!", [this] { tutorial->showTutorial(); }, true);
    // The dialog's callback shows the first hint, and does nothing unless `start` has set the step
    // by then.
    rules.newGame(Level::TutorialFirstHalf);
    tutorial->start();
}

/// The tutorial's board goes with it, so that it never comes back as the first real game.
void GUIBubble::endTutorial() {
    gui<GUIDialog>().showGUI("Are you ready to start?", okTutorialBubble, true);
    game->showHelpBubble = false;
    store(keys::showHelpBubble, false);
    dropSavedGame();
}

void GUIBubble::awaitMove() {
    // Draws the board afresh from the rules, which also brings up bubbles that no step of the turn
    // has shown, such as those dealt onto an emptied board.
    board->updateViewBall(rules.getBoard());
    topBar->updateNextBall(rules.getBoard().getNextValues());
    inputEnabled = !rules.isOver();
    if (rules.isOver()) {
        // Also clears the playing flag, so that the `storeGame` at the end of the turn does not
        // save a finished game.
        dropSavedGame();
        gui<GUIResult>().showGUI(score, game->highscoreBubble);
    }
}

// Input

bool GUIBubble::onTouchBegan(const Touch& touch) {
    const std::optional<PointGame> cell = board->cellAt(touch.location);
    // Without a tutorial the cell is compared with itself, so every cell on the board passes.
    if (cell && inputEnabled && tutorial->getWantedCell().value_or(*cell) == *cell)
        touchCell(*cell);
    return BaseGUI::onTouchBegan(touch);
}

void GUIBubble::touchCell(PointGame cell) {
    // Read before the rules take the touch, which may change the selection.
    const std::optional<PointGame> previous = rules.getSelected();
    const BubbleTouch outcome = rules.touch(cell);
    tutorial->onTouched(outcome);
    switch (outcome) {
    case BubbleTouch::Ignored:
        return;
    case BubbleTouch::Selected:
    case BubbleTouch::Deselected:
        return showSelection(previous);
    case BubbleTouch::Refused:
        return refuseMove();
    case BubbleTouch::Moved:
        // Opened before the first points are shown, because `updateScore` may store a new best in
        // the middle of the turn. `endTurn` closes it.
        turnWrite.open();
        return doMoveBall();
    }
}

// A first selection has no `previous`, letting a bubble go leaves no new one, and changing from
// one bubble to another updates both.
void GUIBubble::showSelection(std::optional<PointGame> previous) {
    if (previous)
        board->bubbleAt(*previous).setState(BubbleState::Shown);
    if (const auto selected = rules.getSelected())
        board->bubbleAt(*selected).setState(BubbleState::Selected);
    GameSound::playChooseBall();
}

// The rules keep the selection after a refusal, so the bubble stays marked and another free cell
// can be tried straight away.
void GUIBubble::refuseMove() {
    GameSound::playFail();
    Toast::makeToast(kToastTime, "Can not move because it's surrounded by other bubbles");
    vibrate();
}

void GUIBubble::vibrate() {
    std::vector<Action> jolts;
    // Each jolt draws two numbers, one for its size and one for its side, which makes 14 in all.
    for (int count = 0; count < kShakes; ++count) {
        const float angle = kShakeAngle * GameUtility::getRandom();
        jolts.push_back(rotateTo(kShakeTime, GameUtility::getRandom() < 0.5f ? -angle : angle));
    }
    // The numbers are drawn even when hushed, so that those dealt after them stay the same.
    if (Hush::isOn())
        return;
    // Ends upright. The whole shake takes 8 * 0.02 = 0.16 seconds.
    jolts.push_back(rotateTo(kShakeTime, 0));
    runNamedAction("vibrate", sequence(std::move(jolts)));
}

void GUIBubble::onButtonRelease(int id, const Touch& /*touch*/) {
    switch (Button{id}) {
    case Button::Back:
        return pressBack();
    case Button::Sound:
        return soundButton.toggle();
    case Button::Undo:
        return undo();
    case Button::Download:
        return JNIUtils::openApp(build::kBubblePackageId);
    }
}

void GUIBubble::undo() {
    // During a turn the callbacks still read the turn that an undo would wipe out.
    if (!inputEnabled || !rules.canUndo())
        return;
    rules.undo();
    // The score usually falls here, and the bar counts down to it. The best stays as it was.
    updateScore(rules.getScore());
    awaitMove();
    JNIUtils::showAdsFull();
}

void GUIBubble::onBackKey() {
    Navigation::showMiniGames();
}

void GUIBubble::settle(Leave reason) {
    // Behind the screen the turn goes on being shown, and counts its points as it shows them.
    if (reason != Leave::Background) {
        // Changed in memory only: the stored flag is left alone here.
        game->showHelpBubble = false;
        // The rest of the turn will not be shown, so its points are credited now.
        updateScore(rules.getScore());
    }
    storeGame();
}

// Turn

void GUIBubble::doMoveBall() {
    inputEnabled = false;
    mergesShown = 0;
    // Set by the first move, so a fresh board on which nothing was moved is not saved as a game.
    game->isPlayingBubble = true;
    GameSound::playMove();
    // The callback reads the turn again when the bubble arrives. New bubbles come in only if the
    // move merged nothing; otherwise the merge follows after a short pause.
    board->travel(rules.getTurn().moved, rules.getTurn().walk, kTravelTime, BubbleEffects::showSmoke, [this] {
        if (rules.getTurn().noMerge)
            makeBiggerBall();
        else
            goOnAfter(kPauseBeforeMerge, [this] { callbackFinishMove(); });
    });
}

void GUIBubble::makeBiggerBall() {
    float wait = 0;
    // Copied, because the callbacks run long after this loop has ended.
    for (const PlacedBubble bubble : rules.getTurn().placed) {
        board->grow(bubble, wait, kGrowTime);
        goOnAfter(wait + kSettleTime, [this, bubble] { callbackDelayBigger(bubble); });
        wait += kGrowStagger;
    }
    // Three bubbles start at 0, 0.05 and 0.1 and settle at 0.41, 0.46 and 0.51. `wait` is then
    // 0.15, so the turn goes on at 0.15 + 0.05 + 0.41 = 0.61, after the last of them.
    goOnAfter(wait + kGrowStagger + kSettleTime, [this] { callbackFinishMove(); });
}

void GUIBubble::callbackDelayBigger(PlacedBubble bubble) {
    board->genBall(bubble);
    GameSound::playClick();
}

void GUIBubble::callbackFinishMove() {
    // The rules drew this row when the move was made, but it is held back until the new bubbles
    // have left the old one.
    topBar->updateNextBall(rules.getBoard().getNextValues());
    checkEatPoint();
}

// Called once for each link of the chain. With two merges and a cash-in, the first two calls show
// the merges, each of which leads back here, and the third shows the cash-in, which ends the turn
// itself. This is the order in which the rules resolved them.
void GUIBubble::checkEatPoint() {
    const BubbleTurn& turn = rules.getTurn();
    if (mergesShown < turn.merges.size())
        showMerge(turn.merges[mergesShown++]);
    else if (turn.cashedIn)
        showCashIn(*turn.cashedIn);
    else
        endTurn();
}

void GUIBubble::showMerge(const BubbleMerge& merge) {
    for (const ResultData& group : merge.groups) {
        const Vec2 place = board->centreOf(group.cells.front());
        // `group.value` is the value before the merge: a group of 2s shows 8, the value of the
        // bubble it becomes, and not the points.
        effects->showMerged(place, kBubbleGrowth * group.value);
        if (std::ssize(group.cells) >= kExcellentGroup)
            effects->showExcellent(place);
        board->gather(group, kMergeTime);
    }
    // Adds to the shown score, as the rules' score already includes the later merges and the
    // cash-in.
    updateScore(score + merge.points);
    // One sound for all groups that merge together, chosen by the largest.
    playScoreSound(merge.largestGroup);
    // The merge is captured by value, so the callback does not depend on the caller's reference.
    goOnAfter(kMergeTime, [this, merge] { callbackEatPoint(merge); });
}

void GUIBubble::callbackEatPoint(const BubbleMerge& merge) {
    for (const ResultData& group : merge.groups) {
        // Waits until the group has been gathered, then puts the grown bubble in the first cell,
        // just as the rules did. The burst keeps the colour of the old value.
        board->genBall({group.cells.front(), kBubbleGrowth * group.value});
        BubbleEffects::showParticle(board->centreOf(group.cells.front()), group.value);
    }
    checkEatPoint();
}

void GUIBubble::showCashIn(PlacedBubble bubble) {
    board->bubbleAt(bubble.cell).setState(BubbleState::Counting);
    goOnAfter(kCashInTime, [this, bubble] { callbackAutoScore(bubble); });
}

void GUIBubble::callbackAutoScore(PlacedBubble bubble) {
    // Must match what `BubbleRules::cashIn` added: a bubble of 256 brings 1024.
    const int points = kBubbleGrowth * bubble.value;
    effects->showCashedIn(board->centreOf(bubble.cell), points);
    updateScore(score + points);
    endTurn();
}

/// The whole turn reaches the file in one write, so that a kill leaves this turn or the one before.
void GUIBubble::endTurn() {
    // First, because it clears the playing flag when the game is over, and `storeGame` below goes
    // by that flag.
    awaitMove();
    tutorial->onTurnEnded();
    // A tutorial is never resumed.
    if (rules.getBoard().getLevel() == Level::Normal)
        storeGame();
    // Last, so that the saved game and any new best go out together.
    turnWrite.close();
}

/// On the board, because the screen itself runs only one chain of actions at a time.
void GUIBubble::goOnAfter(float seconds, std::function<void()> step) {
    board->runAction(after(seconds, std::move(step)));
}

// Score and save

void GUIBubble::updateScore(int value) {
    // Takes the new total, not an addition. A total that only equals the best stores nothing.
    score = value;
    topBar->showScore(score);
    if (score <= game->highscoreBubble)
        return;
    game->highscoreBubble = score;
    storeBest(score);
    flushSettings();
    topBar->showBest(score);
}

/// A turn that was saved before it was shown in full has stored its best already, which its points shown since must
/// not lower.
void GUIBubble::storeBest(int best) {
    if (best > load(keys::highscoreBubble))
        store(keys::highscoreBubble, best);
}

void GUIBubble::storeGame() const {
    if (game->isPlayingBubble)
        saveGame();
    else
        dropSavedGame();
}

/// A turn that is still being shown counts in full.
void GUIBubble::saveGame() const {
    const int settledScore = rules.getScore();
    game->bubbleBoard = rules.getBoard().getCells();
    game->scoreBubble = settledScore;
    std::string next;
    // Values are joined without a separator and filled up with zeros to six characters: 2, 4 and 2
    // become "242000". Anything beyond six is cut off.
    for (const int value : rules.getBoard().getNextValues())
        next += GameUtility::toString(value);
    next.resize(kSavedNextLength, '0');

    storeBest(settledScore);
    store(keys::isPlayingBubble, true);
    store(keys::scoreBubble, settledScore);
    store(keys::dataBubble, joinInts(game->bubbleBoard));
    store(keys::saveRandBubble, next);
    flushSettings();
}

} // namespace kavrin
