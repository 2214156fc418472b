/*
 * Keeps the numbers of the tap-to-merge board and changes them without drawing. In a turn,
 * updatePoint finds the group and keeps its search, setWay reads the walks from that search,
 * updateValueCurrent raises the tapped cell, and renewBall closes the gaps. The highest number
 * drives both the size of the used square and the range of new numbers.
 */
#include "numbers/pop/BoardDataPop.h"

#include "core/GameUtility.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "numbers/tiles/TileNumbers.h"

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

constexpr int kFirstSize = 5;
constexpr int kFirstMaxNum = 4;

/// New numbers run from 1 to this.
int drawRange(int maxNum) {
    // A highest number of 4 gives a range of 4, and so does 5. From 6 to 8 the range is 5, and 9
    // gives 6.
    if (maxNum <= kFirstMaxNum)
        return maxNum;
    if (maxNum == 5)
        return 4;
    return std::max(5, maxNum - 3);
}

} // namespace

void BoardDataPop::newGame() {
    // Set before the cells are drawn, since drawValue takes its range from it.
    maxNum = kFirstMaxNum;
    std::generate(cells.begin(), cells.end(), [this] { return drawValue(); });
}

void BoardDataPop::loadGame() {
    std::vector<int> values = parseIntsOrZero(load(keys::dataPop));
    // A short list is filled up with zeros and a long one cut, so the copy below fits the array
    // exactly.
    values.resize(kCellCount);
    std::transform(values.begin(), values.end(), cells.begin(), toTileNumber);
    maxNum = std::max(toTileNumber(load(keys::maxNum)), keys::maxNum.fallback);
}

int BoardDataPop::getSize() const {
    // The first grand number makes the side 6, and every second number after it adds one, until
    // the side reaches 10.
    return maxNum < kFirstGrandNumber ? kFirstSize : std::min(kSide, kFirstSize + 1 + (maxNum - kFirstGrandNumber) / 2);
}

std::vector<PointGame> BoardDataPop::usedCells() const {
    const int size = getSize();
    std::vector<PointGame> used;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            used.push_back({column, row});
    return used;
}

std::vector<PointGame> BoardDataPop::updatePoint(PointGame cell) {
    ways.run(cell, getSize(), getSize(), [&](PointGame other) { return at(other) == at(cell); });
    std::vector<PointGame> group = usedCells();
    // The tapped cell is at distance 0 and drops out together with the cells that were not
    // reached.
    std::erase_if(group, [this](PointGame other) { return ways.distanceTo(other) <= 0; });
    return group;
}

std::vector<PointGame> BoardDataPop::setWay(PointGame member) const {
    std::vector<PointGame> walk = ways.pathFrom(member);
    walk.push_back(getCurrent());
    walk.erase(walk.begin());
    return walk;
}

bool BoardDataPop::updateValueCurrent() {
    const int raised = ++cells[indexOf(getCurrent())];
    if (raised <= maxNum)
        return false;
    maxNum = raised;
    return maxNum >= kFirstGrandNumber;
}

std::vector<BoardDataPop::Refill> BoardDataPop::renewBall() {
    const int size = getSize();
    std::vector<Refill> refills;
    for (int column = 0; column < size; ++column) {
        // Runs up the column ahead of the target, and on above the square where the new numbers queue.
        PointGame origin{column, 0};
        for (PointGame target = origin; target.y < size; ++target.y, ++origin.y) {
            // A column of 3, 0, 2, 0, 1 from the bottom up keeps the 3, moves 2 and 1 down to rows
            // 1 and 2, and draws two new numbers from rows 5 and 6. The bound also stops reads
            // above the used square.
            while (origin.y < size && at(origin) == 0)
                ++origin.y;
            if (origin == target)
                continue;
            cells[indexOf(target)] = origin.y < size ? std::exchange(cells[indexOf(origin)], 0) : drawValue();
            refills.push_back({origin, target});
        }
    }
    return refills;
}

bool BoardDataPop::checkNoMove() const {
    const int size = getSize();
    const std::vector<PointGame> used = usedCells();
    // Looking up and right meets each neighbouring pair once. Two empty cells would count as a
    // match, so the square has to be filled first.
    return std::none_of(used.begin(), used.end(), [&](PointGame cell) {
        return (cell.y + 1 < size && at(cell) == at({cell.x, cell.y + 1})) ||
               (cell.x + 1 < size && at(cell) == at({cell.x + 1, cell.y}));
    });
}

int BoardDataPop::drawValue() const {
    // With a range of 4, a draw of 0.6 gives 2.4, which is cut to 2 and becomes 3.
    return 1 + static_cast<int>(GameUtility::getRandom() * static_cast<float>(drawRange(maxNum)));
}

} // namespace kavrin
