/*
 * Plays out the falling-number board: DropRules decides what lands, merges and falls, and the
 * tiles act it out in timed steps. A number flies in from the preview, sinks or is dropped, and
 * lands. Then checkEatAfterFall and callbackEat alternate until a check finds no merge, and
 * genBall saves the board and brings the next number. The state and the visibility of the falling
 * tile together decide whether a drop counts. Rules and tiles have to change in step; showCells
 * redraws the tiles from the rules where they may differ.
 */
#include "numbers/drop/GroupCenter.h"

#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "engine/actions/Actions.h"
#include "numbers/drop/DropColumns.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/tiles/ObjectNumber.h"

namespace kavrin {

namespace {

constexpr int kFirstColumn = 2;
constexpr float kPreviewScale = 0.5f;
constexpr float kSinkPerFrame = 1.1f;

constexpr float kArrivalTime = 0.3f;
constexpr float kSlideTime = 0.13f;
// Longer than the slide, 0.16 against 0.13 seconds, so a tile has come to rest before the next
// check starts.
constexpr float kChainBeat = 0.16f;
constexpr float kEndBeat = 1;

/// Where the hand points in each step of the tutorial.
constexpr std::array<PointGame, 2> kTutorialCells{{{2, 3}, {1, 3}}};
constexpr float kHandFadeTime = 0.2f;

/// The preview stays away for as long as the number that it showed takes to arrive.
Action swapPreview() {
    constexpr float kShrinkTime = 0.1f;
    // Shrinking for 0.1 and waiting for 0.2 seconds makes up the 0.3 of the arrival; only then
    // does the preview grow back.
    return sequence(scaleTo(kShrinkTime, 0), delay(kArrivalTime - kShrinkTime),
                    bounceOut(scaleTo(kArrivalTime, kPreviewScale)));
}

Action tapOnce() {
    constexpr float kPressTime = 0.1f;
    constexpr float kRestTime = 0.5f;
    return sequence(fadeIn(kHandFadeTime), scaleTo(kPressTime, 0.8f), scaleTo(kPressTime, 1), fadeOut(kHandFadeTime),
                    delay(kRestTime));
}

} // namespace

// Build

GroupCenter::GroupCenter(GUIMerge& owner) : screen(owner), current(make<ObjectNumber>()) {
    // The tile size sets the grid, so the falling tile is created in the initializer list, before
    // anything is placed.
    cellSize = 1.05f * current->getContentSize().width;
    columns = add<DropColumns>(cellSize);
    columns->setZOrder(-1);
    for (int index = 0; index < DropRules::kCellCount; ++index) {
        cells[index] = add<ObjectNumber>();
        cells[index]->setPosition(centreOf(DropRules::cellAt(index)));
        cells[index]->setRootPosition();
    }
    addChild(current);
    addPreview();
    hand = add<Sprite>("480_800/iconHand.png");
}

void GroupCenter::addPreview() {
    const float width = DropRules::kColumns * cellSize;
    const auto label = add<GameText>("Next Number", 24);
    label->setPosition(width / 2 - 30, (DropRules::kRows + 1.05f) * cellSize + 40);

    preview = add<ObjectNumber>();
    preview->setPosition(label->getPosition() + label->getContentSize().at(0.5f, 0) +
                         preview->getContentSize().at(0.5f, 0));
    preview->setScale(kPreviewScale);
    preview->setNumber(1);
    // The height takes in the label above the grid, so the screen scales the board with room for
    // the preview.
    setContentSize({width, label->getPositionY() + 30});
}

// Start

bool GroupCenter::newGame() {
    // Steps left over from the last game are stopped first, or they would act on the new board.
    stopSteps();
    hideEffects();
    columns->hideFlash();
    hand->setVisible(false);
    // genBall brings a number only when none is visible, so the old one has to go.
    current->clear();
    paused = false;
    column = kFirstColumn;
    chainCount = 0;

    rules.newGame();
    tutorial = load(keys::isTutorial);
    // Tested from left to right: during the tutorial, or without a stored score, the saved board
    // is not even read.
    const bool resumed = !tutorial && load(keys::saveScoreMerge) > 0 && rules.loadGame(load(keys::dataMerge));
    if (tutorial) {
        rules.newTutorial();
        preview->setNumber(1);
        tutorialStep = 0;
        // Cleared as the tutorial starts, not as it ends, so one that is broken off does not come
        // back.
        store(keys::isTutorial, false);
        flushSettings();
    }
    showCells(resumed);
    genBall();
    return resumed;
}

void GroupCenter::showCells(bool growIn) {
    for (int index = 0; index < DropRules::kCellCount; ++index) {
        ObjectNumber& tile = *cells[index];
        tile.clear();
        const int number = rules.at(DropRules::cellAt(index));
        if (number == 0)
            continue;
        tile.setNumber(number);
        if (growIn)
            tile.effectNewGame();
    }
}

void GroupCenter::genBall() {
    if (const auto cell = rules.raiseMaxNumber()) {
        // Until the celebration hands play back, which a hushed one does at once.
        paused = true;
        screen.showNewNumber(rules.at(*cell), tileAt(*cell).getWorldPosition(), getScale());
    }
    // The chain has usually hidden the number by landing it. One that is still in play is left
    // alone.
    if (!current->isVisible())
        bringNextNumber();
    // Stored before endTurn, so that the board belongs to the turn that is being closed.
    saveGame();
    screen.endTurn();
}

void GroupCenter::bringNextNumber() {
    state = DropBusyState::NumberArriving;
    columns->markArrow(column);

    // The falling tile takes over number, place and scale from the preview and so seems to fly out
    // of it. This must precede the new preview number below.
    current->setNumber(preview->getNumber());
    current->setPosition(preview->getPosition());
    current->setScale(preview->getScale());
    current->runAction(
        sequence(spawn(bounceOut(scaleTo(kArrivalTime, 1)), sineOut(moveTo(kArrivalTime, columns->entryOf(column)))),
                 call([this] { callbackGenBall(); })));

    // The tutorial deals 1, 2 and 2: the preview starts at 1 and is set to 2 on both tutorial
    // arrivals, so the second 2 drops after the tutorial has ended.
    preview->setNumber(tutorial ? 2 : rules.nextNumber(GameUtility::getRandom()));
    preview->stopAllActions();
    preview->runAction(swapPreview());
    if (tutorial)
        doTutorial();
}

// Input

bool GroupCenter::isReady() const {
    return state == DropBusyState::Idle && current->isVisible();
}

void GroupCenter::update(float dt) {
    updateBricks(dt);
    if (isReady() && !paused && !tutorial)
        sink();
}

void GroupCenter::sink() {
    current->setPositionY(current->getPositionY() - kSinkPerFrame);
    // The cast cuts to the column under the tile: an x of 2.5 cells gives column 2. A full column
    // below the sinking number ends the game here, without a drop.
    const auto cell = checkEndGame(static_cast<int>(current->getPositionX() / cellSize));
    // Lands once less than one frame's sinking is left. With the centre at 100, a tile at 101.5
    // sinks on, and at 100.4 it lands.
    if (!cell || current->getPositionY() >= centreOf(*cell).y + kSinkPerFrame)
        return;
    screen.beginTurn();
    land(*cell, 0);
    checkEatAfterFall();
}

void GroupCenter::doMoveBall(Vec2 point) {
    const auto touched = cellAt(point, DropRules::kColumns, DropRules::kRows);
    if (touched && state != DropBusyState::NumberArriving)
        current->setPositionX(centreOf(*touched).x);
}

void GroupCenter::doDropBall(Vec2 point) {
    chainCount = 0;
    const auto touched = cellAt(point, DropRules::kColumns, DropRules::kRows);
    if (!touched || !isReady())
        return;
    // Set before advanceTutorial, which compares it with the hinted column.
    column = touched->x;
    if (tutorial && !advanceTutorial())
        return;

    current->setPositionX(centreOf(*touched).x);
    // The turn opens before checkEndGame, because that closes it when the column is full.
    screen.beginTurn();
    const auto cell = checkEndGame(column);
    if (!cell)
        return;
    land(*cell, kSlideTime);
    columns->flashOnce(column, GameUtility::getColorMerge(rules.at(*cell)));
    runStep(kChainBeat, [this] { checkEatAfterFall(); });
}

// Turn

void GroupCenter::land(PointGame cell, float slideTime) {
    // The falling tile is cleared last, since its number and position are still read here. Hidden,
    // it also keeps isReady false until the next number comes. With no slide time the tile starts
    // at its own centre and does not travel.
    rules.land(cell, current->getNumber());
    tileAt(cell).setNumber(current->getNumber());
    tileAt(cell).moveDown(slideTime, slideTime > 0 ? current->getPosition() : centreOf(cell));
    current->clear();
}

void GroupCenter::checkEatAfterFall() {
    bool merged = false;
    // One check may bring several results, and a single merge among them keeps the chain going.
    // With no merge, or no result at all, the turn ends in genBall.
    for (const DropRules::Check& check : rules.checkChanges()) {
        showCheck(check);
        merged = merged || !check.eaten.empty();
    }
    if (!merged)
        genBall();
}

void GroupCenter::showCheck(const DropRules::Check& check) {
    ObjectNumber& tile = tileAt(check.cell);
    playParticle(tile.getPosition(), check.number);
    if (check.eaten.empty()) {
        GameSound::playHit();
        return;
    }

    for (const PointGame eaten : check.eaten) {
        tileAt(eaten).moveToEat(kSlideTime, tile.getPosition());
        tileAt(eaten).setZOrder(0);
    }
    screen.addScore(check.points);
    // Rises by the count of eaten tiles, so a merge that eats two passes 2. The score effect below
    // reads the number after this.
    tile.increaseNumber(static_cast<int>(check.eaten.size()));
    tile.setZOrder(1);
    effectScore(tile.getNumber(), tile.getPosition());
    GameSound::playDrop(++chainCount);
    runStep(kChainBeat, [this] { callbackEat(); });
}

void GroupCenter::callbackEat() {
    // Each source must still show its number when its fall is handled. If rows 1 and 2 drop to
    // rows 0 and 1, row 1 has to move first, or row 2 would overwrite it.
    const std::vector<DropRules::Fall> falls = rules.applyGravity();
    for (const DropRules::Fall& fall : falls) {
        ObjectNumber& from = tileAt(fall.from);
        ObjectNumber& to = tileAt(fall.to);
        to.setNumber(from.getNumber());
        if (from.isEffect())
            to.playEffect();
        to.moveDown(kSlideTime, from.getPosition());
        from.clear();
    }
    if (falls.empty())
        checkEatAfterFall();
    else
        runStep(kChainBeat, [this] { checkEatAfterFall(); });
}

void GroupCenter::finishTurn() {
    // The falling number is hidden from its landing until the chain that it set off has ended.
    if (state == DropBusyState::GameOver || current->isVisible())
        return;
    // The waiting steps go before the rules settle the chain, or they would play it again.
    stopSteps();
    if (const int points = rules.settleChain(); points > 0)
        screen.addScore(points);
    // The tiles stopped halfway through the chain, so they are redrawn from the settled rules.
    showCells(false);
    genBall();
}

// End

std::optional<PointGame> GroupCenter::checkEndGame(int overColumn) {
    if (const auto cell = rules.landingCell(overColumn))
        return cell;

    JNIUtils::sendEvent("max_drop_" + GameUtility::toString(rules.getMaxNumber()), "1");
    state = DropBusyState::GameOver;
    for (const auto& tile : cells)
        if (tile->isHoldingNumber())
            tile->effectEndGame();
    // With a stored score of 0 the next newGame starts empty. The screen keeps its own score for
    // the result.
    store(keys::saveScoreMerge, 0);
    screen.endTurn();

    // The tail of a chain would score, and so store the lost game as one to resume.
    stopSteps();
    runStep(kEndBeat, [this] { callbackEffectEndGame(); });
    return std::nullopt;
}

void GroupCenter::callbackEffectEndGame() {
    for (const auto& tile : cells)
        effectImage(*tile);
    runStep(kEndBeat, [this] { screen.endGame(); });
}

void GroupCenter::saveGame() const {
    store(keys::dataMerge, rules.toText());
}

// Tutorial

void GroupCenter::doTutorial() {
    const PointGame hinted = kTutorialCells[tutorialStep];
    columns->pulse(hinted.x);
    hand->stopAllActions();
    hand->setVisible(true);
    hand->setPosition(centreOf(hinted));
    // Starts unseen, because each tap begins with a fade in.
    hand->setOpacity(0);
    hand->runAction(forever(tapOnce()));
}

std::optional<int> GroupCenter::getHintedColumn() const {
    return tutorial ? std::optional(kTutorialCells[tutorialStep].x) : std::nullopt;
}

bool GroupCenter::advanceTutorial() {
    if (column != getHintedColumn())
        return false;
    // With two cells the step goes from 0 to 1 and the tutorial goes on; at 2 it ends. The step
    // then lies past the array, so the cells may be read only while the tutorial flag is set.
    tutorial = ++tutorialStep < kTutorialCells.size();
    hand->stopAllActions();
    hand->runAction(scaleTo(kHandFadeTime, 0));
    return true;
}

} // namespace kavrin
