#pragma once

#include "arcade/block/BlockShape.h"

namespace kavrin {

/// A block that leaves the board.
struct ClearedBlock {
    PointGame cell;
    int colorId = 0;
    /// How many steps of its line's sweep come before it.
    int order = 0;
};

/// The 8 by 8 board of the block puzzle, row 0 at the bottom. A value is 0 for a free cell, and otherwise a colour id,
/// raised by a mark while the block is only previewed or has just been placed.
class BlockBoard {
public:
    static constexpr int kSide = 8;
    static constexpr int kCellCount = kSide * kSide;
    static constexpr int kPreviewMark = 20;
    static constexpr int kPlacedMark = 40;
    using Values = std::array<int, kCellCount>;

    /// Works on the values in place.
    explicit BlockBoard(Values& storage) : values(storage) {}

    static bool contains(PointGame cell) { return cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide; }
    static int indexOf(PointGame cell) { return cell.y * kSide + cell.x; }
    /// Row by row from the bottom.
    static std::array<PointGame, kCellCount> allCells();

    int at(PointGame cell) const { return values[indexOf(cell)]; }
    bool isFilled(PointGame cell) const { return contains(cell) && at(cell) != 0; }
    bool isPreview(PointGame cell) const { return at(cell) > kPreviewMark && at(cell) < kPlacedMark; }
    std::vector<PointGame> filledCells() const;

    bool fits(const BlockShape& shape, PointGame anchor) const;
    bool fitsAnywhere(const BlockShape& shape) const;
    /// The full rows from the bottom and then the full columns from the left, so that a crossing comes twice.
    std::vector<ClearedBlock> findFullLines() const;

    // These two write nothing where the shape does not fit.
    void preview(const BlockShape& shape, PointGame anchor) { write(shape, anchor, kPreviewMark); }
    void place(const BlockShape& shape, PointGame anchor) { write(shape, anchor, kPlacedMark); }

    void clearPreview();
    /// Takes the mark off the blocks just placed, and returns their cells.
    std::vector<PointGame> settle();
    void clear(PointGame cell) { values[indexOf(cell)] = 0; }
    void clearAll() { values.fill(0); }

private:
    void write(const BlockShape& shape, PointGame anchor, int mark);

    Values& values;
};

} // namespace kavrin
