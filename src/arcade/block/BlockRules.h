#pragma once

#include "arcade/block/BlockBoard.h"
#include "arcade/block/BlockBonus.h"

#include <functional>
#include <optional>

namespace kavrin {

/// One game of the block puzzle: its board, the bonuses on it and in stock, and its score.
class BlockRules {
public:
    /// Draws from [0, 1].
    using Random = std::function<float()>;

    BlockRules(BlockBoard::Values& values, Random source) : board(values), random(std::move(source)) {}

    void newGame();
    TrayKinds drawTray() const;

    BlockBoard& getBoard() { return board; }
    const BlockBoard& getBoard() const { return board; }

    // Clearing

    /// Empties the full lines, which take the colour of the piece that filled them, and ages every bonus elsewhere.
    /// The bonuses of the emptied cells wait for `collectBonus`.
    std::vector<ClearedBlock> clearLines(int colorId);
    /// Empties the board for an extra. The bonuses on its blocks are lost.
    std::vector<ClearedBlock> wipe();
    /// Spends a bomb on a filled cell; false for any other.
    bool useBomb(PointGame cell);
    bool useExchange();

    // Bonuses

    /// After a drop that cleared nothing, may leave a bonus on one of its cells. Each miss raises the chance.
    std::optional<PointGame> drawBonus(const std::vector<PointGame>& placed);
    void setBonus(PointGame cell, BlockBonus bonus) { bonuses[BlockBoard::indexOf(cell)] = bonus; }
    BlockBonus getBonus(PointGame cell) const { return bonuses[BlockBoard::indexOf(cell)]; }
    /// Takes the cell's bonus into stock and returns it. An extra counts for nothing while a wipe is due.
    CellBonus collectBonus(PointGame cell);
    void runDownX3(float dt);

    int getNumBomb() const { return numBomb; }
    int getNumExchange() const { return numExchange; }
    float getX3Time() const { return x3Time; }
    bool isX3() const { return x3Time > 0; }
    /// What can still save a game in which no piece fits: the wipe that is due, else a bomb, else an exchange.
    CellBonus getWayOut() const;

    // Score

    /// The first block of a clear is worth 1, and each further one 1 more.
    static int pointsFor(int blocks) { return blocks * (blocks + 1) / 2; }
    /// Triples during X3 time. A clear announces its points raised once, and scores them raised twice.
    int raise(int points) const { return isX3() ? 3 * points : points; }
    /// True the one time in a game that a gain takes the score past an earlier best.
    bool checkIsNewBest(int gain, int best);
    void addScore(int gain);
    int getScore() const { return score; }

private:
    void decreaseBonus(PointGame cell);

    BlockBoard board;
    Random random;
    std::array<BlockBonus, BlockBoard::kCellCount> bonuses{};
    int dropsWithoutBonus = 0;
    int numBomb = 0;
    int numExchange = 0;
    float x3Time = 0;
    bool wipeDue = false;
    int score = 0;
    bool newBestShown = false;
};

} // namespace kavrin
