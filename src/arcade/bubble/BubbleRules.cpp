/*
 * Plays the bubble game without any drawing. A touch selects a bubble or moves the selected one; a
 * move changes the board, brings in new bubbles if it merged nothing, and then merges and cashes
 * in until nothing more happens. Every step is written into `turn` as it is made, so that a caller
 * can act it out afterwards, and a snapshot from before the move serves `undo`.
 */
#include "arcade/bubble/BubbleRules.h"

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

using Level = BoardDataBubble::Level;

/// The fourth bubble of a group scores its value four times, the fifth five times, and so on.
int pointsOf(const ResultData& group) {
    // Six bubbles of value 2 give (4 + 5 + 6) * 2 = 30, four give 4 * 2 = 8, and fewer than four
    // give 0.
    int points = 0;
    for (int count = BubbleRules::kSmallestGroup; count <= std::ssize(group.cells); ++count)
        points += count * group.value;
    return points;
}

} // namespace

// Start

void BubbleRules::newGame(Level level) {
    *this = {};
    board.newGame(level);
}

void BubbleRules::loadGame(const BoardDataBubble::Cells& cells, std::span<const int> nextValues, int savedScore) {
    *this = {};
    board.loadGame(cells, nextValues);
    score = savedScore;
    refillIfEmpty();
}

// Input

BubbleTouch BubbleRules::touch(PointGame cell) {
    if (board.at(cell) > 0)
        return select(cell);
    return selected ? moveTo(cell) : BubbleTouch::Ignored;
}

BubbleTouch BubbleRules::select(PointGame cell) {
    if (selected == cell) {
        selected.reset();
        return BubbleTouch::Deselected;
    }
    selected = cell;
    // `moveTo` hands the board only the target, so the start has to be set here, each time the
    // selection changes.
    board.updatePoint(cell);
    return BubbleTouch::Selected;
}

BubbleTouch BubbleRules::moveTo(PointGame target) {
    const std::vector<PointGame> path = board.setWay(target);
    if (path.empty())
        return BubbleTouch::Refused;

    // Taken after the way is known to exist, so a refused move keeps the earlier undo, and before
    // the first change to the board.
    beforeMove = Snapshot{board.getCells(), board.getNextValues(), score};
    turn = {};
    turn.moved = {*selected, board.at(*selected)};
    // The board gives the way from the target back, and the walk is shown from the start on.
    turn.walk.assign(path.rbegin(), path.rend());
    selected.reset();
    board.updateValue(turn.moved.cell, 0);
    board.updateValue(target, turn.moved.value);
    playOut(target);
    return BubbleTouch::Moved;
}

void BubbleRules::undo() {
    // The snapshot is moved out first, because `loadGame` resets the whole object, `beforeMove`
    // included, while it still reads from its arguments. It also means that a second undo in a row
    // does nothing.
    if (const std::optional<Snapshot> earlier = std::exchange(beforeMove, std::nullopt))
        loadGame(earlier->cells, earlier->nextValues, earlier->score);
}

// Turn

void BubbleRules::playOut(PointGame target) {
    // Decided before any new bubble is placed, so that one landing beside the target cannot count
    // as the move's own merge.
    turn.noMerge = checkGenNextBall(target);
    if (turn.noMerge)
        turn.placed = board.randomNext();
    // Falls between the two board calls: `randomNext` still runs in the first half, `randomNextId`
    // already in the second.
    if (board.getLevel() == Level::TutorialFirstHalf)
        board.setLevel(Level::TutorialSecondHalf);
    if (turn.noMerge)
        board.randomNextId();

    // New bubbles are checked too, since one of them may complete a group.
    std::vector<PointGame> checkList{target};
    for (const PlacedBubble& bubble : turn.placed)
        checkList.push_back(bubble.cell);
    resolve(std::move(checkList));
    refillIfEmpty();
}

bool BubbleRules::checkGenNextBall(PointGame target) const {
    return std::ssize(board.findGroups({&target, 1}).front().cells) < kSmallestGroup;
}

void BubbleRules::resolve(std::vector<PointGame> checkList) {
    // Cashing in comes first and ends the turn, so there is at most one per move. Four 64s merge
    // into 256 for 4 * 64 = 256 points; the next round finds that bubble at the cap and adds 4 *
    // 256 = 1024.
    while (!cashIn(checkList)) {
        BubbleMerge merge = mergeAround(checkList);
        if (merge.groups.empty())
            return;
        score += merge.points;
        // Of several groups that merge at once, only the last goes on to a chain.
        checkList = {merge.groups.back().cells.front()};
        turn.merges.push_back(std::move(merge));
    }
}

bool BubbleRules::cashIn(std::span<const PointGame> checkList) {
    const auto ripe = std::find_if(checkList.begin(), checkList.end(),
                                   [this](PointGame cell) { return board.at(cell) >= kValueCap; });
    if (ripe == checkList.end())
        return false;
    turn.cashedIn = {*ripe, board.at(*ripe)};
    score += kBubbleGrowth * board.at(*ripe);
    board.updateValue(*ripe, 0);
    return true;
}

BubbleMerge BubbleRules::mergeAround(std::span<const PointGame> checkList) {
    BubbleMerge merge;
    for (ResultData& group : board.findGroups(checkList)) {
        const int size = static_cast<int>(group.cells.size());
        if (size < kSmallestGroup)
            continue;
        // Four 2s leave one 8 in the first cell and free the other three. `group.value` stays 2,
        // and whoever shows the merge multiplies it again.
        for (const PointGame cell : group.cells)
            board.updateValue(cell, cell == group.cells.front() ? kBubbleGrowth * group.value : 0);
        merge.points += pointsOf(group);
        merge.largestGroup = std::max(merge.largestGroup, size);
        merge.groups.push_back(std::move(group));
    }
    return merge;
}

/// New bubbles only follow a move, and on an empty board there is none to make.
void BubbleRules::refillIfEmpty() {
    // These bubbles are not entered in `turn.placed`, so they have no growing of their own to
    // show.
    while (board.countFree() == BoardDataBubble::kCellCount) {
        board.randomNext();
        board.randomNextId();
    }
}

} // namespace kavrin
