/*
 * Holds the whole state of a game and moves it on by frames and touches. A tile is in one place at
 * a time: in the stack, in the hand or among the free tiles, and it is taken out of one before it
 * enters another. Each frame raises the stack, lets free tiles fall and land, and counts down to
 * the next row. Drags, drops and landings meet in doEat, which scores, raises the highest number
 * and may start a pause or a new row. These calls can re-enter one another, so the phase is
 * checked again after steps that may change it.
 */
#include "numbers/twenty/TwentyRules.h"

#include "core/GameUtility.h"
#include "numbers/twenty/TwentyDrag.h"

#include <utility>

namespace kavrin {

namespace {

// Must stay in ascending order, for the binary searches in doEat and getClearCount.
constexpr std::array kThresholds{10, 13, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr int kOpeningRows = 2;
constexpr int kOpeningValues = 3;
/// How far the values of a new row stay below the highest number.
constexpr int kNewValueMargin = 3;

// In tiles.
constexpr float kFallStep = 0.2f;
constexpr float kDropHop = 0.3f;

/// In seconds. Rows come fast up to the first threshold, ease off there, and then quicken with every number.
float rowIntervalFor(int maxNumber) {
    // A highest number of 10 gives 7 seconds, 11 gives 9.3 and 20 gives 8.4.
    return maxNumber <= kThresholds.front() ? 7 : 10.4f - static_cast<float>(maxNumber) / 10;
}

} // namespace

// Start and save

void TwentyRules::newGame() {
    newGame(TwentySave{});
    stack.reset(kOpeningRows - 1);
    // Rows are filled from the top, since fillRow compares each cell with the one above.
    for (int row = 0; row < kOpeningRows; ++row)
        fillRow(row, 1, kOpeningValues);
}

void TwentyRules::newGame(const TwentySave& save) {
    phase = TwentyPhase::Playing;
    held.reset();
    freeTiles.clear();
    maxNumber = save.maxNumber;
    score = save.score;
    // The wait for the next row starts in full, however much of it had passed when the game was
    // saved.
    rowCountdown = rowInterval = save.rowInterval;

    stack.reset(save.getCurrentRow());
    for (int row = 0; row <= save.getCurrentRow(); ++row)
        for (int column = 0; column < TwentyStack::kColumns; ++column)
            if (const int value = save.rows[row][column]; value >= 0)
                stack.put({column, row}, value);
}

TwentyStack& TwentyRules::startTutorial() {
    // The phase alone is enough to stop play: update, the touches and checkListFall all test it.
    phase = TwentyPhase::Tutorial;
    return stack;
}

std::optional<TwentySave> TwentyRules::toSave() const {
    TwentyListener nobody;
    // The game is played to its end on a copy, with a listener that ignores everything, so neither
    // the running game nor its view notices.
    TwentyRules rested = *this;
    rested.listener = &nobody;
    rested.comeToRest();
    if (rested.phase == TwentyPhase::GameOver)
        return std::nullopt;

    TwentySave save{{}, rested.maxNumber, rested.score, rested.rowInterval};
    save.rows.resize(rested.stack.getCurrentRow() + 1);
    for (auto& row : save.rows)
        row.fill(TwentySave::kEmpty);
    for (const PointGame cell : rested.stack.getOccupiedCells())
        save.rows[cell.y][cell.x] = rested.stack.valueAt(cell);
    return save;
}

void TwentyRules::comeToRest() {
    if (phase == TwentyPhase::Tutorial) {
        phase = TwentyPhase::Playing;
        checkListFall();
    }
    release();
    // A pause counts as unfinished even when nothing falls: showNextNumber ends it, and the tiles
    // it clears may set others falling, which keeps the loop going. A dt of 0 takes nothing off
    // the countdown.
    while (isMoving() && (!freeTiles.empty() || phase == TwentyPhase::NewNumber)) {
        update(0);
        if (freeTiles.empty())
            showNextNumber();
    }
}

// Rows

void TwentyRules::update(float dt) {
    if (!isMoving() || (stack.isRising() && !raiseStack()))
        return;
    // Tiles go on falling during a threshold pause, but the clock below runs only while playing. A
    // landing can also end the game or start a pause, hence the second look at the phase.
    doFall();
    if (phase != TwentyPhase::Playing)
        return;
    rowCountdown -= dt;
    if (rowCountdown <= 0)
        genRow();
}

/// False while the held tile is squeezed against the top of the board, which stops the clock.
bool TwentyRules::raiseStack() {
    const float step = stack.rise();
    if (!held)
        return true;
    const TwentyGeometry& geometry = stack.getGeometry();
    // The centre of a tile that stands on the floor of the top row: with the top at 800, cells of
    // 60 and tiles of 54, 800 - 60 + 27 = 767.
    const float highest = geometry.LIMIT_Y - geometry.WIDTH_SQUARE + geometry.WIDTH_BALL / 2;
    const float raised = held->centre.y + step;
    held->centre.y = std::min(raised, highest);
    return raised <= highest;
}

void TwentyRules::genRow() {
    // The held tile goes first, as it may need the room that the new row would take, and dropping
    // it may already end the game.
    dropHeldTile();
    if (phase == TwentyPhase::GameOver)
        return;
    if (stack.isFull()) {
        endGame();
        return;
    }
    stack.openBottomRow();
    // At a highest number of 10 one threshold is reached, so the row draws 6 values from 2 up to
    // 7, three below the highest. The row has to be opened first, because getCurrentRow then names
    // the new one.
    fillRow(stack.getCurrentRow(), getClearCount() + 1, maxNumber - kNewValueMargin - getClearCount());
    rowCountdown = rowInterval = rowIntervalFor(maxNumber);
    listener->onRowEntered();
}

/// Draws from `count` values, but never the one above, so that a row does not merge by itself.
void TwentyRules::fillRow(int row, int lowest, int count) {
    for (int column = 0; column < TwentyStack::kColumns; ++column) {
        const PointGame cell{column, row};
        int value = 0;
        do
            value = lowest + static_cast<int>(GameUtility::getRandom() * static_cast<float>(count));
        while (row > 0 && value == stack.valueAt(TwentyStack::above(cell)));
        stack.put(cell, value);
    }
}

// Brings the next row at once when a merge leaves no pair in the stack, without waiting for the
// countdown.
void TwentyRules::checkGenRow() {
    if (!stack.hasPair(maxNumber))
        genRow();
}

void TwentyRules::endGame() {
    phase = TwentyPhase::GameOver;
    listener->onGameOver();
}

// Touches

void TwentyRules::pickUp(Vec2 point) {
    if (phase != TwentyPhase::Playing)
        return;
    if (held) {
        dropHeldTile();
        return;
    }

    point.y = std::trunc(point.y);
    // Falling tiles are tried before the stack, so one that passes in front of a resting tile is
    // the one caught.
    const auto caught = std::find_if(freeTiles.begin(), freeTiles.end(), [&](const FreeTile& tile) {
        return stack.getGeometry().boxAround(tile.centre).contains(point);
    });
    if (caught != freeTiles.end()) {
        held = *caught;
        freeTiles.erase(caught);
    } else if (const PointGame cell = stack.cellAt(point); stack.isOccupied(cell)) {
        // Nothing is set falling here. The tiles above lose their support when the held one leaves
        // its cell or is dropped, and checkListFall follows both.
        held = stack.take(cell);
        stack.getFirstVisible();
    }
}

void TwentyRules::dragTo(Vec2 point) {
    if (phase != TwentyPhase::Playing || !held)
        return;
    const PointGame start = stack.cellAt(held->centre);
    held->centre = TwentyDrag(stack, *held).toward(point);
    // Within the same cell neither a merge nor a fall can come of the move.
    if (stack.cellAt(held->centre) == start)
        return;
    checkEat();
    checkListFall();
}

void TwentyRules::release() {
    if (phase == TwentyPhase::Playing)
        dropHeldTile();
}

void TwentyRules::checkEat() {
    const PointGame cell = stack.cellAt(held->centre);
    if (!stack.holds(cell, held->value))
        return;
    // The hand is emptied first, because doEat can reach dropHeldTile, which would otherwise use
    // the same tile a second time.
    held.reset();
    doEat(cell);
}

void TwentyRules::dropHeldTile() {
    if (!held)
        return;
    // Emptied before anything else, so that a nested call from doEat finds no tile to drop.
    FreeTile tile = *std::exchange(held, std::nullopt);
    climbOut(tile);
    const PointGame cell = stack.cellAt(tile.centre);
    if (cell.y < 0) {
        // Above the stack the tile snaps to its column and hops up 0.3 of its side, 16.2 points
        // for a side of 54, then falls like any other.
        tile.centre = {stack.centreOf(cell).x, tile.centre.y + kDropHop * stack.getGeometry().WIDTH_BALL};
        freeTiles.push_back(tile);
    } else if (stack.isOccupied(cell)) {
        // climbOut has left every cell with a different value, so a tile found here is an equal
        // one.
        doEat(cell);
    } else {
        stack.put(cell, tile.value);
    }
    checkListFall();
}

// Merging

void TwentyRules::doEat(PointGame target) {
    // Two tiles of 5 become one 6 and give 10 points. Stack and score are changed before the
    // listener hears of it, which it counts on.
    const int value = stack.valueAt(target);
    score += 2 * value;
    stack.put(target, value + 1);
    listener->onMerged(target, 2 * value);

    if (value >= maxNumber) {
        ++maxNumber;
        listener->onMaxNumberRaised();
        if (std::binary_search(kThresholds.begin(), kThresholds.end(), maxNumber)) {
            // Set before the listener is called, so that showNextNumber already works from within
            // the callback.
            phase = TwentyPhase::NewNumber;
            listener->onThresholdReached(target);
            // The finger will lift unheard during the pause.
            dropHeldTile();
        }
    }
    checkGenRow();
}

int TwentyRules::getClearCount() const {
    // Counts the thresholds not above the highest number: 17 has passed 10, 13 and 16, which makes
    // 3.
    return static_cast<int>(std::upper_bound(kThresholds.begin(), kThresholds.end(), maxNumber) - kThresholds.begin());
}

void TwentyRules::showNextNumber() {
    if (phase != TwentyPhase::NewNumber)
        return;
    phase = TwentyPhase::Playing;
    for (const PointGame cell : stack.getOccupiedCells()) {
        // On reaching 13 the count is 2, so the tiles of 1 and 2 go, and the bonus below is 13 *
        // 13 = 169.
        if (stack.valueAt(cell) <= getClearCount()) {
            stack.take(cell);
            listener->onTileCleared(cell);
        }
    }
    score += maxNumber * maxNumber;
    stack.getFirstVisible();
    checkListFall();
}

// Falling

void TwentyRules::checkListFall() {
    if (!isMoving())
        return;
    if (checkListFall1())
        stack.getFirstVisible();
    doFall();
}

/// In each column, lets go of the lowest tile that stands on nothing or on its equal. False when there is none at all.
bool TwentyRules::checkListFall1() {
    const std::size_t alreadyFalling = freeTiles.size();
    for (int column = 0; column < TwentyStack::kColumns; ++column) {
        // The search starts one row above the bottom, as the bottom row stands on the floor. It
        // stops at the first loose tile, because makelistFall takes the unbroken pile above along;
        // tiles beyond a further gap wait for a later search.
        for (PointGame cell{column, stack.getCurrentRow() - 1}; cell.y >= 0; --cell.y) {
            if (stack.isOccupied(cell) && !stack.blocks(TwentyStack::below(cell), stack.valueAt(cell))) {
                makelistFall(cell);
                break;
            }
        }
    }
    return freeTiles.size() > alreadyFalling;
}

void TwentyRules::makelistFall(PointGame lowest) {
    // Ends at the first empty cell, and relies on isOccupied being false above the top row.
    for (PointGame cell = lowest; stack.isOccupied(cell); --cell.y)
        freeTiles.push_back(stack.take(cell));
}

void TwentyRules::doFall() {
    if (stack.isRising() || freeTiles.empty())
        return;
    for (FreeTile& tile : freeTiles)
        tile.centre.y -= kFallStep * stack.getGeometry().WIDTH_BALL;
    // Lower tiles land first, so that those above them in a column find them in the stack as
    // footing.
    std::stable_sort(freeTiles.begin(), freeTiles.end(),
                     [](const FreeTile& a, const FreeTile& b) { return a.centre.y < b.centre.y; });

    // A landing can set other tiles falling, so the list is searched afresh after each.
    while (isMoving() && landLowestTile()) {
    }
    if (freeTiles.empty())
        checkListFall();
}

bool TwentyRules::landLowestTile() {
    for (auto entry = freeTiles.begin(); entry != freeTiles.end(); ++entry) {
        climbOut(*entry);
        if (hasArrived(*entry)) {
            // Copied before the erase, which destroys the entry. land can add free tiles and make
            // the iterators invalid, so the search ends here and doFall starts a new one.
            const FreeTile tile = *entry;
            freeTiles.erase(entry);
            land(tile);
            return true;
        }
    }
    return false;
}

/// The stack may have risen, or another tile have fallen, into the place of a free tile. That one then goes on top.
void TwentyRules::climbOut(FreeTile& tile) const {
    PointGame cell = stack.cellAt(tile.centre);
    // An equal tile does not block, so the climb stops there and leads to a merge. A tile that is
    // not blocked keeps its exact position.
    while (cell.y > stack.getCurrentRow() || stack.blocks(cell, tile.value)) {
        cell = TwentyStack::above(cell);
        tile.centre = stack.centreOf(cell);
    }
}

bool TwentyRules::hasArrived(const FreeTile& tile) const {
    const PointGame cell = stack.cellAt(tile.centre);
    const PointGame below = TwentyStack::below(cell);
    // Above the stack any tile directly below counts, equal or not, since landOnTop tells the two
    // apart. Inside the stack a tile falls on into an equal one and arrives once it shares its
    // cell.
    if (cell.y < 0)
        return stack.isOccupied(below);
    return cell.y == stack.getCurrentRow() || stack.isOccupied(cell) || stack.blocks(below, tile.value);
}

void TwentyRules::land(const FreeTile& tile) {
    const PointGame cell = stack.cellAt(tile.centre);
    if (cell.y < 0)
        landOnTop(cell.x, tile.value);
    else if (!stack.isOccupied(cell))
        settle(cell, tile.value);
    else if (cell.y == stack.getCurrentRow() || stack.blocks(TwentyStack::below(cell), tile.value))
        doEat(cell);
    else
        settle(cell, tile.value + 1); // An equal tile that has no firm footing itself gives no points.
}

void TwentyRules::landOnTop(int column, int value) {
    const PointGame top{column, 0};
    if (stack.holds(top, value)) {
        doEat(top);
    } else if (stack.isFull()) {
        endGame();
    } else {
        // The new row becomes row 0 and pushes the others down by one index, so `top` now names
        // the empty cell above the old top tile.
        stack.openTopRow();
        settle(top, value);
    }
}

void TwentyRules::settle(PointGame cell, int value) {
    stack.put(cell, value);
    listener->onTileLanded();
}

} // namespace kavrin
