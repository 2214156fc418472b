#pragma once

#include "arcade/block/BaseEntity.h"

namespace kavrin {

/// The panel under the block puzzle's board, with the pieces that wait on it.
class BlockTray : public Node {
public:
    static constexpr int kSlots = std::tuple_size_v<TrayKinds>;

    BlockTray(BlockBoard& blockBoard, const BlockLayout& blockLayout);

    /// Replaces the pieces; the new ones pop in after the wait.
    void load(const TrayKinds& kinds, float wait);
    void remove(BaseEntity& piece);

    /// None once the slot's piece has been placed.
    BaseEntity* getPiece(int slot) const { return pieces[slot].get(); }
    /// A piece is picked up anywhere in its third of the panel.
    BaseEntity* findPieceAt(Vec2 point) const;
    Rect getSlotArea(int slot) const;
    bool isEmpty() const;

    /// Whether any piece fits the board. Those that do not are dimmed.
    bool canPutAny();
    void endGame();

private:
    Ref<BaseEntity> getEntity(BrickKind kind) { return add<BaseEntity>(kind, board, layout); }

    BlockBoard& board;
    BlockLayout layout;
    std::array<Ref<BaseEntity>, kSlots> pieces;
};

} // namespace kavrin
