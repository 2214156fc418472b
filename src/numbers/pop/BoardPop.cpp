/*
 * Shows the tap-to-merge board and runs its turns on top of BoardDataPop. A tap sends the linked
 * equal tiles walking to the tapped one; then callbackAfterMove scores and raises it, genNew
 * refills the square, and callbackGenNew looks for moves, saves and ends the turn. A bomb empties
 * one cell and joins the same path at genNew. The step still to come is kept in nextStep, so
 * finishTurn can run the rest of a turn at once. The data changes ahead of the tiles, which catch
 * up in genNew.
 */
#include "numbers/pop/BoardPop.h"

#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/Hush.h"
#include "core/IntList.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/tiles/ObjectNumberPop.h"
#include "numbers/tiles/TileMotion.h"
#include "skeleton/SkeletalEffects.h"

namespace kavrin {

namespace {

constexpr float kStepTime = 0.1f;
constexpr float kRefillTime = 0.2f;
constexpr float kShakeTime = 0.1f;
constexpr float kShakeRange = 10;
constexpr float kPromptBounceTime = 0.6f;
constexpr float kPromptWait = 1;
constexpr float kPromptHeight = 27;
constexpr Color kPromptShade{0, 0, 0, 190};
constexpr float kJitterTime = 1.5f;
constexpr float kBricksTime = 1;

/// A glide and a shake replace each other; both end at the board's place.
constexpr std::string_view kMovement = "movement";

Action jolt() {
    // Random offsets need not cancel out, so a shake has to end with a move back to restPlace.
    return moveBy(kShakeTime, TileMotion::randomOffset(kShakeRange));
}

/// Walking tiles cross others, so each is drawn whole and on top.
void setWalking(Node& tile, bool walking) {
    tile.setZOrder(walking ? 1 : 0);
    tile.setLayered(!walking);
}

} // namespace

// Build

BoardPop::BoardPop(GUIPop& owner) : screen(owner) {
    // Tiles share their index with the data cells, and all of them exist from the start, including
    // those outside the used square. The cell size is set before centreOf needs it.
    for (int index = 0; index < BoardDataPop::kCellCount; ++index) {
        const auto tile = tiles[index] = add<ObjectNumberPop>();
        cellSize = tile->getContentSize().width;
        tile->setPosition(centreOf(BoardDataPop::cellAt(index)));
        tile->setRootPosition();
        setWalking(*tile, false);
    }
    bombEffect = addEffect(*this, "no_top", {}, 1);

    noMovePrompt = add<ColorLayer>(kPromptShade);
    noMovePrompt->setAnchorPoint(kCentre);
    noMovePrompt->setZOrder(10);
    noMoveText = noMovePrompt->add<GameText>("No Move, you need to use bomb to destroy block", 20);
    noMoveText->setOutline({50, 10, 0}, 2);
}

void BoardPop::updateBoardSize() {
    const float side = cellSize * static_cast<float>(boardData.getSize());
    // Also the area that takes taps, so a grown square reacts in its new row and column only after
    // this call.
    setContentSize({side, side});

    const Size strip{side, kPromptHeight};
    noMovePrompt->setContentSize(strip);
    noMovePrompt->setPosition(strip.centre());
    noMoveText->setPosition(strip.centre());
    noMoveText->shrinkToFit(strip * 0.96f);
}

void BoardPop::fitTo(float duration, float fit, Vec2 place) {
    // Remembered because a shake may replace this glide and then has to end where the glide was
    // going. The scale runs under another name and is not interrupted.
    restPlace = place;
    runNamedAction("fit", scaleTo(duration, fit));
    runNamedAction(kMovement, moveTo(duration, place));
}

// Start

void BoardPop::newGame() {
    clearStage();
    state = PopBoardState::Normal;
    for (const auto& tile : tiles) {
        tile->clear();
        tile->showBomb(false);
    }
    if (load(keys::saveScorePop) > 0) {
        restoreGame();
        return;
    }
    boardData.newGame();
    for (const PointGame cell : boardData.usedCells())
        tileAt(cell).setNumber(boardData.at(cell));
}

void BoardPop::restoreGame() {
    boardData.loadGame();
    // Cells saved as empty get new numbers here, so the used square is full before it is shown and
    // tested for moves.
    boardData.renewBall();
    for (int index = 0; index < BoardDataPop::kCellCount; ++index) {
        if (const int number = boardData.at(BoardDataPop::cellAt(index)); number > 0) {
            tiles[index]->setNumber(number);
            tiles[index]->effectNewGame();
        }
    }
    // Enters the turn at its last step, so a saved board without a move prompts for a bomb or ends
    // the game straight away.
    callbackGenNew();
}

void BoardPop::continueGame() {
    clearStage();
    for (const auto& tile : tiles)
        tile->resetPosition();
    // A bomb that was armed is offered again. Otherwise a board without a move goes back to
    // callbackGenNew, which decides by the bombs now in hand.
    if (state == PopBoardState::BombArmed)
        useBomb();
    else if (boardData.checkNoMove())
        callbackGenNew();
}

void BoardPop::clearStage() {
    stopSteps();
    // Drops the rest of a turn without playing it. A caller that wants to keep the turn has to run
    // finishTurn first.
    nextStep = nullptr;
    hideEffects();
    bombEffect->setVisible(false);
    noMovePrompt->stopAllActions();
    noMovePrompt->setVisible(false);
}

// Input

void BoardPop::doTouchEnd(Vec2 point) {
    // While a celebration is open, the row and the column that it has added are not on view yet.
    if (!Rect::of(getContentSize()).contains(point))
        return;
    const auto cell = cellAt(point, boardData.getSize(), boardData.getSize());
    // An armed bomb takes any used cell; a plain tap needs the board to be ready.
    if (cell && state == PopBoardState::BombArmed)
        effectBomb(*cell);
    else if (cell && isReady())
        pop(*cell);
}

void BoardPop::useBomb() {
    state = PopBoardState::BombArmed;
    for (const PointGame cell : boardData.usedCells()) {
        tileAt(cell).resetPosition();
        tileAt(cell).showBomb(true);
    }
}

// Turn

void BoardPop::pop(PointGame cell) {
    const std::vector<PointGame> group = boardData.updatePoint(cell);
    // A tile without an equal neighbour opens no turn and changes nothing on view.
    if (group.empty())
        return;
    screen.beginTurn();

    std::size_t longest = 0;
    for (const PointGame member : group) {
        // The walk comes from the finished search, so emptying the cell first does not disturb it.
        // The tapped cell keeps its number, which the scoring step reads later.
        boardData.empty(member);
        std::vector<Action> walk;
        for (const PointGame step : boardData.setWay(member))
            walk.push_back(moveTo(kStepTime, centreOf(step)));
        longest = std::max(longest, walk.size());
        tileAt(member).runAction(sequence(std::move(walk)));
        setWalking(tileAt(member), true);
    }
    // Counts the walkers without the tapped tile: four linked tiles give 3.
    popCount = static_cast<int>(group.size());
    playParticle(centreOf(cell), boardData.at(cell));
    GameSound::playEat(popCount);
    // The longest walk sets the wait: a farthest tile four steps away needs 0.4 seconds.
    continueTurn(kStepTime * static_cast<float>(longest), &BoardPop::callbackAfterMove);
}

void BoardPop::effectBomb(PointGame cell) {
    screen.beginTurn();
    state = PopBoardState::BombFired;
    boardData.empty(cell);
    for (const auto& tile : tiles)
        tile->showBomb(false);
    noMovePrompt->setVisible(false);

    // Drawn even when hushed, so that the numbers dealt after it are those that they would be; the board then holds
    // still at its place.
    Action shake = sequence(jolt(), jolt(), jolt(), moveTo(kShakeTime, restPlace));
    if (Hush::isOn()) {
        stopAction(kMovement);
        setPosition(restPlace);
    } else {
        runNamedAction(kMovement, std::move(shake));
    }
    bombEffect->setPosition(centreOf(cell));
    showEffect(*bombEffect, "run", -1, -1, 1);
    GameSound::playBomb();
    genNew();
}

void BoardPop::continueTurn(float wait, TurnStep step) {
    // Kept beside the timer, so that the step can also be taken without waiting for it.
    nextStep = step;
    runStep(wait, [this] { takeNextStep(); });
}

void BoardPop::takeNextStep() {
    // The timer is stopped so that the step cannot run twice. nextStep is emptied before the call,
    // because the step may set the following one, which clearing afterwards would wipe out.
    stopSteps();
    (this->*std::exchange(nextStep, nullptr))();
}

void BoardPop::finishTurn() {
    // After a tap this runs two rounds, callbackAfterMove and callbackGenNew; the latter sets no
    // further step, so the loop ends.
    while (nextStep)
        takeNextStep();
}

void BoardPop::callbackAfterMove() {
    const PointGame cell = boardData.getCurrent();
    // Taken before the cell is raised: three walkers joining a 5 earn 15 points, not 18.
    const int points = boardData.at(cell) * popCount;
    effectScore(points, centreOf(cell));
    screen.addScore(points);
    if (boardData.updateValueCurrent())
        screen.showNewNumber(boardData.getMaxNum(), toWorld(centreOf(cell)), getScale());
    genNew();
}

void BoardPop::genNew() {
    for (const BoardDataPop::Refill& refill : boardData.renewBall())
        tileAt(refill.target).moveDown(kRefillTime, centreOf(refill.origin));
    // Covers the whole used square and not just the refilled cells, because a new highest number
    // may have added a row and a column whose tiles are still blank.
    for (const PointGame cell : boardData.usedCells()) {
        tileAt(cell).setNumber(boardData.at(cell));
        setWalking(tileAt(cell), false);
    }
    continueTurn(kRefillTime, &BoardPop::callbackGenNew);
}

void BoardPop::callbackGenNew() {
    // Reset before the test for moves, since loseGame may set GameOver, which the saving below
    // checks.
    state = PopBoardState::Normal;
    if (boardData.checkNoMove()) {
        GameSound::playFail();
        if (screen.getNumBomb() < 1)
            loseGame();
        else
            promptForBomb();
    }
    // A lost game is not saved.
    if (state != PopBoardState::GameOver)
        saveGame();
    // Reached on a loss as well, so a turn opened by a tap or a bomb is closed either way.
    screen.endTurn();
}

// No move left

void BoardPop::promptForBomb() {
    noMovePrompt->stopAllActions();
    noMovePrompt->setVisible(true);
    noMovePrompt->setScale(5);
    noMovePrompt->runAction(
        sequence(bounceOut(scaleTo(kPromptBounceTime, 1)), after(kPromptWait, [this] { callbackNoMove(); })));
}

void BoardPop::callbackNoMove() {
    // Firing a bomb hides the prompt but leaves its actions running, so this may come after the
    // board has changed. It is tested again before a bomb is armed.
    if (boardData.checkNoMove())
        screen.useBomb();
}

void BoardPop::loseGame() {
    state = PopBoardState::GameOver;
    for (const PointGame cell : boardData.usedCells())
        tileAt(cell).effectEndGame();
    // A stored score of 0 makes the next newGame deal a fresh board.
    store(keys::saveScorePop, 0);
    JNIUtils::sendEvent("number_" + GameUtility::toString(boardData.getMaxNum()), "1");
    runStep(kJitterTime, [this] { callbackEffectEndGame(); });
}

void BoardPop::callbackEffectEndGame() {
    for (const PointGame cell : boardData.usedCells())
        effectImage(tileAt(cell));
    GameSound::playFirework();
    // The result comes 2.5 seconds after the loss: 1.5 before this step and 1 after it.
    runStep(kBricksTime, [this] { screen.endGame(); });
}

// Save

void BoardPop::saveGame() const {
    std::array<int, BoardDataPop::kCellCount> numbers{};
    // Read from the tiles and not from the data. A tile that holds no number is written as 0, and
    // restoreGame fills such cells in the used square.
    std::transform(tiles.begin(), tiles.end(), numbers.begin(),
                   [](const auto& tile) { return tile->isHoldingNumber() ? tile->getNumber() : 0; });
    store(keys::dataPop, joinInts(numbers));
    store(keys::maxNum, boardData.getMaxNum());
    // A game is never resumed with a bomb armed, so that one goes back into the player's hand.
    store(keys::numBomb, screen.getNumBomb() + (state == PopBoardState::BombArmed ? 1 : 0));
    flushSettings();
}

} // namespace kavrin
