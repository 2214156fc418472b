#pragma once

#include "arcade/block/BlockBoard.h"
#include "arcade/block/BlockLayout.h"
#include "engine/scene/Node.h"

namespace kavrin {

/// A piece of the block puzzle: small in the tray and full size in the hand. It stands on the middle of its bottom
/// edge.
class BaseEntity : public Node {
public:
    BaseEntity(BrickKind kind, BlockBoard& blockBoard, const BlockLayout& blockLayout);

    const BlockShape& getShape() const { return shape; }
    /// In cells.
    int getWidth() const { return shape.getWidth(); }
    int getHeight() const { return shape.getHeight(); }
    int getNumCell() const { return static_cast<int>(shape.offsets.size()); }
    float getRealHeight() const { return getBlockSide() * static_cast<float>(getHeight()); }

    /// Makes the present position the piece's home in the tray.
    void saveRoot() { root = getPosition(); }
    void popIn(float wait);
    /// Goes back to the tray, or leaves it.
    void setIsNext(bool inTray);

    /// The cell under the piece's bottom left corner, which may be off the board.
    PointGame getPointInMap() const;
    /// Where the piece stands when it lies on that cell.
    Vec2 getPositionOn(PointGame anchor) const;
    bool validInMap() const { return board.fits(shape, getPointInMap()); }
    /// Previews the piece on the board, if it fits there.
    void changeNextMap() { board.preview(shape, getPointInMap()); }
    /// Places the piece on the board and slides onto its cells, if it fits there.
    void changeCurrentMap();
    /// Whether the piece fits anywhere; it is dimmed while it does not.
    bool canPut();
    void endGame();

private:
    void initCell();
    void onExit() override;
    float getWantedScale() const;
    float getBlockSide() const { return layout.cellSize * getWantedScale(); }

    BlockShape shape;
    BlockBoard& board;
    BlockLayout layout;
    bool isNext = true;
    Vec2 root;
};

} // namespace kavrin
