/*
 * Rates cells for the computer's move as if the held ball had already left its place. Lines are
 * walked outwards from the judged cell along four directions: countLine measures how much of the
 * colour lies there, hasRoom whether the line can still reach full length, and both rest on isFree
 * and isOfColour. The board is kept by reference and read at each call, so it must outlive the
 * judge.
 */
#include "ballgame/battle/LineJudge.h"

#include <algorithm>

namespace kavrin {

namespace {

/// By `LineDirection`, each towards the side that is walked first and so has the first claim on the bridge.
constexpr PointGame kDirectionSteps[] = {{1, 0}, {0, 1}, {-1, 1}, {-1, -1}};

} // namespace

// The held ball is in the count itself, so a spare one needs more than 1. The colour has to be
// declared ahead of hasSpareBall, which reads it.
LineJudge::LineJudge(const BoardData& board, PointGame heldBall)
    : board(board), held(heldBall), colour(board.codeAt(heldBall)),
      hasSpareBall(std::ranges::count(board.getCells(), colour) > 1) {}

MaxPoint LineJudge::getPointBall(PointGame cell, int threshold) const {
    MaxPoint best;
    for (int direction = 0; direction < std::ssize(kDirectionSteps); ++direction) {
        const PointGame step = kDirectionSteps[direction];
        const int count = countLine(cell, step, true);
        // Only a longer line replaces the best, so of a row and a column of 3 the row stays.
        if (count <= std::max(best.value, threshold) || !hasRoom(cell, step))
            continue;
        const int connect = count > 1 ? isSameConnect(cell + step) + isSameConnect(cell - step) : 0;
        best = {count, LineDirection{direction}, connect};
    }
    return best;
}

int LineJudge::getPointSameMax(PointGame cell) const {
    int longest = 0;
    for (const PointGame step : kDirectionSteps)
        longest = std::max(longest, countLine(cell, step, false));
    return longest;
}

bool LineJudge::displacesNextBall(PointGame cell) const {
    const int code = board.codeAt(cell);
    return isNextBallCode(code) && colourOfCode(code) != colour;
}

bool LineJudge::isFree(PointGame cell) const {
    return board.contains(cell) && (cell == held || isFreeCode(board.codeAt(cell)));
}

// Next balls count, but for those of the seventh colour: the computer has a blind spot, and takes them for obstacles.
bool LineJudge::isOfColour(PointGame cell) const {
    if (!board.contains(cell) || cell == held)
        return false;
    const int code = board.codeAt(cell);
    return code == colour || code % kBallColours == colour;
}

bool LineJudge::hasRoom(PointGame cell, PointGame step) const {
    int room = 1;
    for (const PointGame outward : {step, PointGame{} - step})
        for (PointGame next = cell + outward; isFree(next) || isOfColour(next); next = next + outward)
            ++room;
    return room >= board.getRules().lineLength;
}

// The cell itself counts as 1, and a bridged gap adds nothing. One bridge serves both sides: from
// column 2, with the colour in columns 1, 4 and 5, the walk right bridges 3 and counts two, the
// walk left counts one, which makes 4.
int LineJudge::countLine(PointGame cell, PointGame step, bool mayBridge) const {
    int count = 1;
    for (const PointGame outward : {step, PointGame{} - step}) {
        for (PointGame next = cell + outward;; next = next + outward) {
            if (isOfColour(next))
                ++count;
            else if (mayBridge && isFree(next) && board.contains(next + outward))
                mayBridge = false;
            else
                break;
        }
    }
    return count;
}

} // namespace kavrin
