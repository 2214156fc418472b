#pragma once

#include "ballgame/board/BoardRules.h"
#include "ballgame/board/CellCode.h"
#include "core/PathSearch.h"

#include <span>
#include <vector>

namespace kavrin {

/// The line ball board: its cells, the ways across it, its lines, and where new balls fall. It draws nothing and keeps
/// no score. A `PointGame` is (column, row), and row 0 is the bottom row.
class BoardData {
public:
    /// The classic board.
    BoardData();
    virtual ~BoardData() = default;

    const BoardRules& getRules() const { return rules; }
    int getSize() const { return rules.boardSize; }
    bool contains(PointGame cell) const {
        return cell.x >= 0 && cell.x < getSize() && cell.y >= 0 && cell.y < getSize();
    }
    int codeAt(PointGame cell) const { return cells[indexOf(cell)]; }
    /// The codes row by row.
    const std::vector<int>& getCells() const { return cells; }
    /// The cells whose code passes a test, row by row.
    std::vector<PlacedCode> findCells(bool (*matches)(int code)) const;
    /// The indices of the cells that new balls may fall on. A draw picks by position, so the order matters.
    const std::vector<int>& getEmptyCells() const { return emptyCells; }

    /// Balls and next balls together.
    int getNumBall() const;
    /// Whether no cell is left to move to.
    bool checkEndGame() const;
    /// Whether any ball has a cell beside it to go to.
    bool canMove() const;

    void reset();
    virtual void newGame();
    /// Takes the codes of a snapshot; one that has no meaning on this board is an empty cell.
    void loadGame(std::span<const int> snapshot);
    /// The same for a stored board, which is left holding what was loaded.
    void loadGameData(std::span<int> stored);

    /// Places the turn's next balls, as many as there is room for.
    void randomNext();
    /// Puts a code on a random free cell; with none left it is lost.
    void randomReplace(int code);
    /// Sets a cell and keeps the free cells in step.
    void updateValue(int row, int column, int code);
    void setCode(PointGame cell, int code) { updateValue(cell.y, cell.x, code); }
    /// Moves a ball, whether or not there is a way, and returns the code that it covered.
    int carryBall(PointGame from, PointGame to);
    /// Turns every next ball into a ball and returns their cells.
    std::vector<PointGame> growNextBalls();

    /// Measures the ways from a cell to all that it can reach.
    void updatePoint(int column, int row);
    /// Fills `pathCells` with the way from that cell to this one.
    void setWay(int row, int column);
    /// The target first and the first step last; empty when there is no way.
    const std::vector<PointGame>& getPathCells() const { return pathCells; }
    /// Both steps in one, on the board as it stands.
    const std::vector<PointGame>& findPath(PointGame from, PointGame to);

    /// Adds the completed lines through a cell to `eatList`, no cell twice.
    void getListBall(int row, int column);
    const std::vector<PointGame>& getEatList() const { return eatList; }
    /// Fills `eatList` afresh with the lines through these cells and returns its balls.
    std::vector<PlacedCode> findLines(std::span<const PointGame> through);

protected:
    BoardData(BoardRules rules, BoardDraws draws);

    /// Empties the board, as its size may have changed.
    void setRules(BoardRules newRules);
    /// What one of the turn's picks puts on its cell.
    virtual int drawNextCode();
    virtual bool isKnownCode(int code) const { return code <= nextBallCodeOf(kBallColours); }
    /// Keeps random draws off a cell until a ball has left it.
    void reserve(PointGame cell) { std::erase(emptyCells, indexOf(cell)); }

private:
    int indexOf(PointGame cell) const { return cell.y * getSize() + cell.x; }
    PointGame cellAt(int index) const { return {index % getSize(), index / getSize()}; }
    int takeEmptyCell(float factor);
    std::vector<PointGame> runThrough(PointGame centre, PointGame step) const;

    BoardRules rules;
    BoardDraws draws;
    std::vector<int> cells;
    std::vector<int> emptyCells;
    PathSearch ways;
    std::vector<PointGame> pathCells;
    std::vector<PointGame> eatList;
};

} // namespace kavrin
