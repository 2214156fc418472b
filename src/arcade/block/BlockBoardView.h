#pragma once

#include "arcade/block/BlockBoard.h"
#include "arcade/block/BlockLayout.h"
#include "arcade/block/Cell.h"

namespace kavrin {

/// Shows the block puzzle's board: the frame, the squares and the cells on them.
class BlockBoardView : public Node {
public:
    BlockBoardView(const BlockBoard& blockBoard, const BlockLayout& layout);

    Cell& getCell(PointGame cell) const { return *cells[BlockBoard::indexOf(cell)]; }

    /// The squares pop in ring by ring from the bottom left corner.
    void newGame();
    /// Shows every cell as its value says.
    void refresh();
    /// Blocks that have just landed sink a little, until the next refresh.
    void showLanding(const std::vector<PointGame>& placed) const;
    /// Makes these cells wobble, and no others.
    void setWobbling(const std::vector<PointGame>& wanted) const;
    /// Rattles the frame and every block.
    void shake();
    /// Greys the blocks one by one, and returns how long that takes.
    float endGame() const;

private:
    void onExit() override;

    const BlockBoard& board;
    float cellSize;
    float squareScale = 1;
    Ref<Node> frame;
    std::vector<Ref<Node>> squares;
    std::vector<Ref<Cell>> cells;
};

} // namespace kavrin
