#include "ballgame/sprites/LevelCells.h"

namespace kavrin {

void LevelCells::layOut(const BoardGrid& grid) {
    tiles.hideAll();
    for (const PointGame cell : grid.listCells()) {
        NineSlice& tile = tiles.take(*this, "480_800/brick.png");
        tile.setContentSize({grid.cellSize, grid.cellSize});
        tile.setPosition(grid.centreOf(cell));
    }
}

} // namespace kavrin
