/*
 * Sizes one plate to the whole board and covers it with pooled tiles, one for each cell, so it can
 * be laid out again for any grid.
 */
#include "ballgame/sprites/LevelCells.h"

namespace kavrin {

LevelCells::LevelCells() : plate(add<NineSlice>("480_800/bgPlate.png")) {}

void LevelCells::layOut(const BoardGrid& grid) {
    const float side = grid.cellSize * static_cast<float>(grid.boardSize);
    // The rim counts on both sides: 9 cells of 40 make a plate of 368.
    plate->setContentSize({side + 2 * kRimWidth, side + 2 * kRimWidth});
    plate->setPosition(grid.origin + kCentre * side);

    tiles.hideAll();
    for (const PointGame cell : grid.listCells()) {
        NineSlice& tile = tiles.take(*this, "480_800/brick.png");
        tile.setContentSize({grid.cellSize, grid.cellSize});
        tile.setPosition(grid.centreOf(cell));
    }
}

} // namespace kavrin
