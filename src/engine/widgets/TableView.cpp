/*
 * Shows a long list through a small ring of reused cells. Input only changes the scroll motion;
 * each frame then advances it and places the cells anew from its offset.
 */
#include "engine/widgets/TableView.h"

namespace engine {

// One slot more than fills the height, as rows may be cut at both edges: height 100 with rows of
// 30 gives 5 slots, and at offset 25 rows 0 to 4 all show.
TableView::TableView(Size size, float heightOfRow, Source rowSource)
    : rowHeight(heightOfRow), source(std::move(rowSource)),
      slots(static_cast<std::size_t>(std::ceil(size.height / rowHeight)) + 1), grip(add<Grip>(size)) {
    Node::setContentSize(size);
    setClipping(true);
    setTicking(true);
    listenForScrolling();
}

void TableView::listenForScrolling() {
    grip->onPress = [this](const Touch&) { scroll.stop(); };
    grip->onDrag = [this](const Touch& touch) { scroll.dragBy(toLocal(touch.location).y - toLocal(touch.previous).y); };
    // Being clipped, the table hears only the wheel that turns over it.
    listen().wheelTurned = [this](Vec2, float steps) {
        scroll.jumpBy(-steps * rowHeight);
        return true;
    };
}

void TableView::reload() {
    rowCount = source.countRows();
    scroll = ScrollMotion(static_cast<float>(rowCount) * rowHeight - getContentSize().height);
    // Forgetting the rows makes `placeCells` refill the cells, which are themselves kept.
    for (Slot& slot : slots)
        slot.row.reset();
    placeCells();
}

void TableView::onFrame(float dt) {
    if (grip->isHeld())
        scroll.followFinger(dt);
    else
        scroll.glide(dt);
    placeCells();
}

void TableView::placeCells() {
    for (const Slot& slot : slots)
        if (slot.cell)
            slot.cell->setVisible(false);

    // The top of row 0, measured up from the table's bottom edge.
    const float listTop = getContentSize().height + scroll.getOffset();
    const int firstRow = std::max(0, static_cast<int>(scroll.getOffset() / rowHeight));
    const int endRow = std::min(rowCount, static_cast<int>(std::ceil(listTop / rowHeight)));
    for (int row = firstRow; row < endRow; ++row) {
        Slot& slot = slots[static_cast<std::size_t>(row) % slots.size()];
        if (!slot.cell) {
            slot.cell = source.makeCell();
            addChild(slot.cell);
        }
        // Refills only when the slot changes rows, so scrolling within the same rows just moves
        // cells.
        if (std::exchange(slot.row, row) != row)
            source.fillCell(*slot.cell, row);
        slot.cell->setPosition(0, listTop - static_cast<float>(row + 1) * rowHeight);
        slot.cell->setVisible(true);
    }
}

} // namespace engine
