/*
 * Holds the rules of the board: where a shape fits, which lines are full and what state a block is
 * in. One number carries both colour and state: for colour 5, 5 is settled, 25 previewed and 45
 * just placed. Colour ids must therefore stay between 1 and 19. A preview takes up its cells like
 * any block, so it has to be cleared before a shape can be written over it.
 */
#include "arcade/block/BlockBoard.h"

#include <algorithm>

namespace kavrin {

std::array<PointGame, BlockBoard::kCellCount> BlockBoard::allCells() {
    std::array<PointGame, kCellCount> cells;
    // Index 10 becomes column 2 of row 1, the reverse of indexOf.
    for (int index = 0; index < kCellCount; ++index)
        cells[index] = {index % kSide, index / kSide};
    return cells;
}

std::vector<PointGame> BlockBoard::filledCells() const {
    std::vector<PointGame> filled;
    for (const PointGame cell : allCells())
        if (isFilled(cell))
            filled.push_back(cell);
    return filled;
}

bool BlockBoard::fits(const BlockShape& shape, PointGame anchor) const {
    // The bounds are tested first, because at reads the array without a check.
    return std::ranges::all_of(shape.offsets,
                               [&](PointGame offset) { return contains(anchor + offset) && at(anchor + offset) == 0; });
}

bool BlockBoard::fitsAnywhere(const BlockShape& shape) const {
    return std::ranges::any_of(allCells(), [&](PointGame anchor) { return fits(shape, anchor); });
}

std::vector<ClearedBlock> BlockBoard::findFullLines() const {
    std::vector<ClearedBlock> blocks;
    for (const bool rows : {true, false})
        for (int line = 0; line < kSide; ++line) {
            std::array<ClearedBlock, kSide> along;
            for (int order = 0; order < kSide; ++order) {
                const PointGame cell = rows ? PointGame{order, line} : PointGame{line, order};
                // One remainder takes off either mark, as 40 is a multiple of 20: both 25 and 45
                // give colour 5.
                along[order] = {cell, at(cell) % kPreviewMark, order};
            }
            // Previewed blocks count as filled, so lines that a preview would complete are found
            // too.
            if (std::ranges::all_of(along, [this](const ClearedBlock& block) { return isFilled(block.cell); }))
                blocks.insert(blocks.end(), along.begin(), along.end());
        }
    return blocks;
}

void BlockBoard::write(const BlockShape& shape, PointGame anchor, int mark) {
    // The whole shape is tested before the first cell is written, so a shape is never written in
    // part.
    if (fits(shape, anchor))
        for (const PointGame offset : shape.offsets)
            values[indexOf(anchor + offset)] = shape.colorId + mark;
}

void BlockBoard::clearPreview() {
    for (const PointGame cell : allCells())
        if (isPreview(cell))
            clear(cell);
}

std::vector<PointGame> BlockBoard::settle() {
    std::vector<PointGame> placed;
    // A block placed with colour 5 goes from 45 to 5, so a second call returns nothing until
    // another shape is placed.
    for (const PointGame cell : allCells())
        if (at(cell) >= kPlacedMark) {
            values[indexOf(cell)] -= kPlacedMark;
            placed.push_back(cell);
        }
    return placed;
}

} // namespace kavrin
