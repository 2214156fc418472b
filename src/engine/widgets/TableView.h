#pragma once

#include "engine/widgets/Grip.h"
#include "engine/widgets/ScrollMotion.h"

namespace engine {

/// A list of rows of one height, filled from the top, that scrolls by dragging and by the wheel. It has only as many
/// cells as can show at once, and refills those that scroll out. It is anchored at its bottom left.
class TableView : public Node {
public:
    struct Source {
        /// Asked at each `reload`.
        std::function<int()> countRows;
        /// A cell is placed at the bottom left of its row.
        std::function<Ref<Node>()> makeCell;
        std::function<void(Node& cell, int row)> fillCell;
    };

    TableView(Size size, float heightOfRow, Source rowSource);

    /// Counts and fills the rows anew and goes back to the top. The table is empty until the first call.
    void reload();

protected:
    void onFrame(float dt) override;

private:
    struct Slot {
        Ref<Node> cell;
        std::optional<int> row;
    };

    void listenForScrolling();
    void placeCells();

    float rowHeight;
    Source source;
    int rowCount = 0;
    /// A row uses the slot at its number modulo their count.
    std::vector<Slot> slots;
    ScrollMotion scroll;
    Ref<Grip> grip;
};

} // namespace engine
