/*
 * Keeps up to three waiting pieces, each in an equal share of the panel. `load` fills the slots,
 * `findPieceAt` picks from them and `remove` empties one, so an empty `Ref` marks a placed piece.
 * The tray copies the layout but refers to the board, which has to outlive it.
 */
#include "arcade/block/BlockTray.h"

#include "engine/scene/NineSlice.h"

namespace kavrin {

namespace {

constexpr float kRimWidth = 5;

} // namespace

BlockTray::BlockTray(BlockBoard& blockBoard, const BlockLayout& blockLayout) : board(blockBoard), layout(blockLayout) {
    // As dark as the board, so that small pieces of every colour stand out.
    const auto panel = add<NineSlice>("480_800/brick/board.png");
    panel->setContentSize(layout.tray.size());
    panel->setPosition(layout.tray.centre());

    // The blue pieces would be lost on the panel's own colour.
    const auto well = add<NineSlice>("480_800/brick/board.png");
    well->setContentSize({layout.tray.width - 2 * kRimWidth, layout.tray.height - 2 * kRimWidth});
    well->setPosition(layout.tray.centre());
}

void BlockTray::load(const TrayKinds& kinds, float wait) {
    for (int slot = 0; slot < kSlots; ++slot) {
        Ref<BaseEntity>& piece = pieces[slot];
        // A deal may come while pieces are still waiting; these leave the scene before their slot
        // is overwritten.
        if (piece)
            piece->removeFromParent();
        piece = getEntity(kinds[slot]);
        // Lowered by half the piece's height, so that pieces of different heights are all centred
        // in their slots.
        piece->setPosition(getSlotArea(slot).centre() - Vec2{0, piece->getRealHeight() / 2});
        piece->saveRoot();
        piece->popIn(wait);
    }
}

void BlockTray::remove(BaseEntity& piece) {
    piece.removeFromParent();
    // The piece must be one of the tray's, as the slot found is reset without a check. Resetting
    // comes last because the slot's `Ref` holds the piece while it leaves its parent.
    std::ranges::find(pieces, &piece, [](const auto& slot) { return slot.get(); })->reset();
}

BaseEntity* BlockTray::findPieceAt(Vec2 point) const {
    for (int slot = 0; slot < kSlots; ++slot)
        if (pieces[slot] && getSlotArea(slot).contains(point))
            return getPiece(slot);
    return nullptr;
}

Rect BlockTray::getSlotArea(int slot) const {
    const float width = layout.tray.width / kSlots;
    // On a tray 300 wide that starts at x = 30, slot 1 runs from 130 to 230.
    return {layout.tray.x + width * static_cast<float>(slot), layout.tray.y, width, layout.tray.height};
}

bool BlockTray::isEmpty() const {
    return std::ranges::all_of(pieces, [](const auto& piece) { return !piece; });
}

bool BlockTray::canPutAny() {
    bool any = false;
    // Does not stop at the first piece that fits: `canPut` also sets the dimming, so every piece
    // has to be asked.
    for (const auto& piece : pieces)
        if (piece && piece->canPut())
            any = true;
    return any;
}

void BlockTray::endGame() {
    for (const auto& piece : pieces)
        if (piece)
            piece->endGame();
}

} // namespace kavrin
