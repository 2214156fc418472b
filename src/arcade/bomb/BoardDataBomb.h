#pragma once

#include "core/BombLevel.h"
#include "core/PointGame.h"

#include <vector>

namespace kavrin {

enum class CellDataState { Closed = 0, Flagged = 1, Opened = 2 };

/// The rules of the bomb finder. A `PointGame` here is (row, column), counted from the bottom left.
class BoardDataBomb {
public:
    /// Gives the next board its size and its bombs. An unknown level keeps those of the last.
    void setLevel(int newLevel);
    /// A new board at random, or the tutorial's while that is still to be played.
    void genData();
    /// Takes the game client's saved board, which must be one of the present level.
    void loadData();
    /// Stores the board so that it can be resumed after that many seconds of play.
    void storeGame(int seconds) const;
    static void discardStoredGame();

    int getLevel() const { return level; }
    int getRows() const { return shape.rows; }
    int getColumns() const { return shape.columns; }
    int getNumCell() const { return shape.rows * shape.columns; }
    bool checkPointInBoard(int row, int column) const;
    /// Row by row from the bottom.
    std::vector<PointGame> getCells() const;

    bool hasBomb(PointGame cell) const { return at(cell).bomb; }
    /// The bombs around the cell; -1 for a bomb.
    int getNumber(PointGame cell) const { return at(cell).number; }
    CellDataState getState(PointGame cell) const { return at(cell).state; }
    void setCell(int row, int column, CellDataState state);

    /// The cells that a tap would open, in order: it spreads from every cell whose bombs are all flagged.
    std::vector<PointGame> getDataFromPoint(PointGame tapped) const;
    /// The closed neighbours.
    std::vector<PointGame> getDataNotiFromPoint(PointGame cell) const;
    /// Whether the cell has as many flags around it as bombs, rightly placed or not.
    bool checkOpenAllBomb(PointGame cell) const;

    /// Negative when there are more flags than bombs.
    int getNumBombRemain() const { return shape.bombs - count(CellDataState::Flagged); }
    bool checkWin() const { return getNumBombRemain() == 0 && count(CellDataState::Closed) == 0; }
    bool hasExploded() const;

private:
    struct Square {
        bool bomb = false;
        int number = 0;
        CellDataState state = CellDataState::Closed;
    };

    Square& at(PointGame cell) { return squares[cell.x][cell.y]; }
    const Square& at(PointGame cell) const { return squares[cell.x][cell.y]; }
    std::vector<PointGame> getNeighbours(PointGame cell) const;
    int count(CellDataState state) const;
    void scatterBombs();
    void countNumbers();

    int level = 0;
    BombLevel shape = kBombLevels[0];
    std::array<std::array<Square, kBombGridSide>, kBombGridSide> squares{};
};

} // namespace kavrin
