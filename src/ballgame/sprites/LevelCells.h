#pragma once

#include "ballgame/sprites/BoardGrid.h"
#include "engine/scene/NineSlice.h"
#include "ui/NodePool.h"

namespace kavrin {

/// The ground of a level's board, laid cell by cell since its size changes from level to level.
class LevelCells : public Node {
public:
    /// How far the ground reaches beyond the cells.
    static constexpr float kRimWidth = 4;

    LevelCells();

    void layOut(const BoardGrid& grid);

private:
    Ref<NineSlice> plate;
    NodePool<NineSlice> tiles;
};

} // namespace kavrin
