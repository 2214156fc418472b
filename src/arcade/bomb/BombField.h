#pragma once

#include "arcade/bomb/BoardDataBomb.h"
#include "arcade/bomb/CellBomb.h"
#include "engine/particles/CompoundEffect.h"

namespace kavrin {

/// The bomb finder's board as it is drawn: the cells and the explosion, centred on the node's position.
class BombField : public Node {
public:
    /// From the middle of one cell to the middle of the next.
    static constexpr float kCellSize = 83;

    explicit BombField(const BoardDataBomb& model);

    /// Shows the model's board, and nothing more of the last game.
    void layOut();
    /// The covers pop up in a square wave from the middle.
    void playOpeningWave();

    CellBomb& getCell(PointGame cell) const { return *cells[cell.x][cell.y]; }
    /// The cell under a point of the scene.
    std::optional<PointGame> findCell(Vec2 place) const;
    /// Brings one cell in line with the model.
    void refresh(PointGame cell, float wait = 0);

    /// The bomb's cell shows it; every cell trembles and the hit plays there, but not under a `Hush`.
    void explode(PointGame bomb);
    /// Crosses out the wrong flags and uncovers the bombs that were not found. Returns how many of those there are.
    int showMistakes();
    void update(float dt) { hitEmitter->advance(dt); }

private:
    const BoardDataBomb& board;
    std::array<std::array<Ref<CellBomb>, kBombGridSide>, kBombGridSide> cells;
    Ref<CompoundEffect> hitEmitter;
};

} // namespace kavrin
