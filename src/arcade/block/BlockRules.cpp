/*
 * Holds the state of one game and changes it by the rules, drawing all chance from the `random`
 * source it is given. A clear takes two steps: `clearLines` empties the blocks but leaves their
 * bonuses in `bonuses`, and `collectBonus` then moves each into stock. Stock is spent by `useBomb`
 * and `useExchange`, while an extra only marks a wipe as due until `wipe` carries it out.
 */
#include "arcade/block/BlockRules.h"

#include "core/Key.h"

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

constexpr float kKindCount = 11;
constexpr float kX3Seconds = 25;
/// A bonus takes a draw above a bar, which starts at 1 and falls with every miss.
constexpr float kBarDropInTenths = 1.5f;
constexpr float kLowestBar = 0.1f;

// Shares of the draw: 40% X3, 38% bomb, 15% exchange and 7% extra.
CellBonus bonusKindFor(float draw) {
    if (draw < 0.4f)
        return CellBonus::X3;
    if (draw < 0.78f)
        return CellBonus::Bomb;
    return draw < 0.93f ? CellBonus::Exchange : CellBonus::Extra;
}

} // namespace

void BlockRules::newGame() {
    board.clearAll();
    bonuses.fill({});
    dropsWithoutBonus = numBomb = numExchange = score = 0;
    x3Time = 0;
    wipeDue = newBestShown = false;
}

TrayKinds BlockRules::drawTray() const {
    TrayKinds kinds;
    // Draws below 1 give kinds 1 to 11. A draw of exactly 1 gives 12, which `BlockShape::of` turns
    // into the big L.
    for (BrickKind& kind : kinds)
        kind = BrickKind{static_cast<int>(random() * kKindCount + 1)};
    return kinds;
}

// Clearing

std::vector<ClearedBlock> BlockRules::clearLines(int colorId) {
    // The full lines are all found before any cell is emptied, so a row and a column that cross
    // both count.
    std::vector<ClearedBlock> cleared = board.findFullLines();
    for (ClearedBlock& block : cleared) {
        block.colorId = colorId;
        board.clear(block.cell);
    }
    for (const PointGame cell : BlockBoard::allCells())
        if (std::ranges::find(cleared, cell, &ClearedBlock::cell) == cleared.end())
            decreaseBonus(cell);
    return cleared;
}

std::vector<ClearedBlock> BlockRules::wipe() {
    board.clearPreview();
    std::vector<ClearedBlock> cleared;
    // Each block's value has to be read before `clearAll` empties the board.
    for (const PointGame cell : board.filledCells()) {
        cleared.push_back({cell, board.at(cell), cell.x});
        setBonus(cell, {});
    }
    board.clearAll();
    wipeDue = false;
    return cleared;
}

bool BlockRules::useBomb(PointGame cell) {
    if (numBomb == 0 || !board.isFilled(cell))
        return false;
    --numBomb;
    board.clear(cell);
    return true;
}

bool BlockRules::useExchange() {
    if (numExchange == 0)
        return false;
    --numExchange;
    return true;
}

// Bonuses

std::optional<PointGame> BlockRules::drawBonus(const std::vector<PointGame>& placed) {
    // The bar is 1 after no misses, 0.85 after one and 0.1 from the sixth on. As no draw exceeds
    // 1, the first drop of a game and the drop after a bonus never bring one.
    const float bar = std::max((10 - kBarDropInTenths * static_cast<float>(dropsWithoutBonus)) / 10, kLowestBar);
    if (random() <= bar) {
        ++dropsWithoutBonus;
        return std::nullopt;
    }
    dropsWithoutBonus = 0;
    // The factor just under 1 keeps the index in range when the draw is 1: of 5 cells, 4.99995 is
    // cut to 4. `placed` must not be empty.
    const PointGame cell = placed[static_cast<std::size_t>(random() * static_cast<float>(placed.size()) * 0.99999f)];
    const CellBonus kind = bonusKindFor(random());
    // The lifetime is 2, 3 or 4, and 5 only for a draw of exactly 1. A bonus with 2 outlives one
    // call of `clearLines` and goes at the second.
    setBonus(cell, {kind, static_cast<int>(random() * 3 + 2)});
    return cell;
}

void BlockRules::decreaseBonus(PointGame cell) {
    BlockBonus& bonus = bonuses[BlockBoard::indexOf(cell)];
    if (bonus.kind != CellBonus::None && --bonus.lifetime <= 0)
        bonus = {};
}

CellBonus BlockRules::collectBonus(PointGame cell) {
    // The cell is emptied as it is read, so collecting it twice yields None the second time.
    const CellBonus kind = std::exchange(bonuses[BlockBoard::indexOf(cell)], {}).kind;
    if (kind == CellBonus::X3)
        x3Time += kX3Seconds;
    else if (kind == CellBonus::Bomb)
        ++numBomb;
    else if (kind == CellBonus::Exchange)
        ++numExchange;
    else if (kind == CellBonus::Extra && std::exchange(wipeDue, true))
        return CellBonus::None;
    return kind;
}

void BlockRules::runDownX3(float dt) {
    // Stopping at 0 ends X3 exactly and keeps an overshoot from shortening the next 25 seconds.
    x3Time = std::max(x3Time - dt, 0.0f);
}

CellBonus BlockRules::getWayOut() const {
    if (wipeDue)
        return CellBonus::Extra;
    if (numBomb > 0)
        return CellBonus::Bomb;
    return numExchange > 0 ? CellBonus::Exchange : CellBonus::None;
}

// Score

bool BlockRules::checkIsNewBest(int gain, int best) {
    // Must run before `addScore` takes the same gain. With a best of 100 and a score of 95, a gain
    // of 5 is not enough but 10 is. The flag is tested last, so only a real new best uses it up.
    return best > 0 && score <= best && best < score + gain && !std::exchange(newBestShown, true);
}

void BlockRules::addScore(int gain) {
    score = std::min(score + gain, kLargestCount);
}

} // namespace kavrin
