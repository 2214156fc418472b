#pragma once

#include "arcade/bubble/BoardDataBubble.h"
#include "arcade/bubble/Bubble.h"

#include <optional>

namespace kavrin {

/// The bubble game's board, in the middle of the view: a bubble and an empty socket for each cell, and the bubble that
/// travels between them. Places are those of the screen.
class BubbleBoardView : public Node {
public:
    explicit BubbleBoardView(Size view);

    float getCellSize() const { return cellSize; }
    Vec2 centreOf(PointGame cell) const;
    std::optional<PointGame> cellAt(Vec2 place) const;
    Bubble& bubbleAt(PointGame cell) const { return *bubbles[BoardDataBubble::indexOf(cell)]; }

    /// Shows the board at rest, whatever was going on.
    void updateViewBall(const BoardDataBubble& board);
    void genBall(PlacedBubble bubble);
    void clearCell(PointGame cell);

    /// Takes a bubble off its cell and along the walk, calling `onStep` as it sets out for each cell, and then stands
    /// it on the last.
    void travel(PlacedBubble bubble, std::span<const PointGame> walk, float duration,
                const std::function<void(Vec2 place)>& onStep, const std::function<void()>& onArrival);
    void grow(PlacedBubble bubble, float wait, float duration);
    /// Slides the rest of the group into its first bubble.
    void gather(const ResultData& group, float duration);

private:
    Sprite& backgroundAt(PointGame cell) const { return *backgrounds[BoardDataBubble::indexOf(cell)]; }

    float cellSize;
    /// The bottom left corner of the first cell.
    Vec2 origin;
    std::array<Ref<Sprite>, BoardDataBubble::kCellCount> backgrounds;
    std::array<Ref<Bubble>, BoardDataBubble::kCellCount> bubbles;
    Ref<Bubble> traveller;
};

} // namespace kavrin
