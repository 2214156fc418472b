/*
 * Lays out the board on the screen and animates it, without changing the BoardDataBubble it is
 * shown from. Each cell has a socket and a bubble that stay in place for good; genBall and
 * clearCell switch between them. Walks are made by a separate traveller, so the bubbles of the
 * cells need not leave their places for them. updateViewBall brings the whole view back in line
 * with the data.
 */
#include "arcade/bubble/BubbleBoardView.h"

#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr int kRows = BoardDataBubble::kRows;
constexpr int kColumns = BoardDataBubble::kColumns;
constexpr int kCellCount = BoardDataBubble::kCellCount;

constexpr float kWidthShare = 0.85f;
constexpr float kHeightShare = 0.75f;
constexpr float kBubbleShare = 0.98f;
/// The size of a cell in the honeycomb's picture.
constexpr float kCombPitch = 72;

/// In cells.
float liftOf(int column) {
    return column % 2 != 0 ? 0.5f : 0;
}

} // namespace

// The smaller limit decides, so the grid fits both ways. In a 480 by 800 view the width allows
// 81.6 and the height 66.7, so cells are 66.7 and origin is about (73.3, 100). origin is computed
// from cellSize, which must therefore be declared first.
BubbleBoardView::BubbleBoardView(Size view)
    : cellSize(std::min(kWidthShare * view.width / kColumns, kHeightShare * view.height / kRows)),
      origin(view.centre() - Vec2{kColumns, kRows} * (cellSize / 2)) {
    const auto comb = add<Sprite>("480_800/bubble/bgBoard.png");
    comb->setScale(cellSize / kCombPitch);
    // Raised odd columns make the whole comb 9.5 cells high, so its middle lies a quarter of a
    // cell above that of the plain grid.
    comb->setPosition(view.centre() + Vec2{0, liftOf(1) * cellSize / 2});

    const float diameter = kBubbleShare * cellSize;
    for (int index = 0; index < kCellCount; ++index) {
        backgrounds[index] = add<Sprite>("480_800/bubble/bgBubble1.png");
        backgrounds[index]->setContentSize({diameter, diameter});
        backgrounds[index]->setPosition(centreOf(BoardDataBubble::cellOf(index)));
    }
    for (int index = 0; index < kCellCount; ++index) {
        bubbles[index] = add<Bubble>(diameter);
        bubbles[index]->setPos(backgrounds[index]->getPosition());
    }
    traveller = add<Bubble>(diameter);
}

// Geometry

Vec2 BubbleBoardView::centreOf(PointGame cell) const {
    return origin +
           Vec2{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f + liftOf(cell.x)} * cellSize;
}

std::optional<PointGame> BubbleBoardView::cellAt(Vec2 place) const {
    const Vec2 offset = place - origin;
    const int column = static_cast<int>(offset.x / cellSize);
    // Cells count as squares here. In column 1 a height of 1.7 cells less the lift of 0.5 gives
    // 1.2, hence row 1. The cast rounds toward zero, so a place just below the board could pass
    // for row 0 without the test of offset.y.
    const PointGame cell{column, static_cast<int>(offset.y / cellSize - liftOf(column))};
    if (offset.y < 0 || !BoardDataBubble::contains(cell))
        return std::nullopt;
    return cell;
}

// At rest

void BubbleBoardView::updateViewBall(const BoardDataBubble& board) {
    // This also drops a walk under way, so its arrival no longer calls genBall or onArrival.
    traveller->setState(BubbleState::Hidden);
    for (int index = 0; index < kCellCount; ++index) {
        const PointGame cell = BoardDataBubble::cellOf(index);
        if (board.at(cell) > 0)
            genBall({cell, board.at(cell)});
        else
            clearCell(cell);
    }
}

void BubbleBoardView::genBall(PlacedBubble bubble) {
    bubbleAt(bubble.cell).setNumber(bubble.value);
    bubbleAt(bubble.cell).setState(BubbleState::Shown);
    backgroundAt(bubble.cell).setVisible(false);
}

void BubbleBoardView::clearCell(PointGame cell) {
    bubbleAt(cell).setState(BubbleState::Hidden);
    backgroundAt(cell).setVisible(true);
}

// In motion

void BubbleBoardView::travel(PlacedBubble bubble, std::span<const PointGame> walk, float duration,
                             const std::function<void(Vec2)>& onStep, const std::function<void()>& onArrival) {
    // The walk must hold at least one cell and end at the target, which is the reverse of the
    // order that setWay returns.
    clearCell(bubble.cell);
    traveller->setNumber(bubble.value);
    traveller->setPos(centreOf(bubble.cell));
    traveller->setState(BubbleState::Shown);
    traveller->setLayered(false);

    std::vector<Action> steps;
    for (const PointGame cell : walk) {
        const Vec2 place = centreOf(cell);
        // The callback and the place are copied, as the action runs after this method has
        // returned. Every cell gets an equal share of the time: 0.6 seconds over three cells is
        // 0.2 each.
        steps.push_back(call([onStep, place] { onStep(place); }));
        steps.push_back(moveTo(duration / static_cast<float>(walk.size()), place));
    }
    const PlacedBubble arrived{walk.back(), bubble.value};
    // The bubble stands on its new cell before onArrival runs, so that callback can already act on
    // it.
    traveller->runAction(
        sequence(sequence(std::move(steps)), hide(), call([this, arrived] { genBall(arrived); }), call(onArrival)));
}

// The socket stays visible behind the growing bubble; genBall is what hides it.
void BubbleBoardView::grow(PlacedBubble bubble, float wait, float duration) {
    bubbleAt(bubble.cell).setNumber(bubble.value);
    bubbleAt(bubble.cell).grow(wait, duration);
}

void BubbleBoardView::gather(const ResultData& group, float duration) {
    // The group must not be empty, though findGroups can return empty ones, since subspan(1) needs
    // a first cell. That first bubble is left untouched, while the sockets of the others show as
    // soon as they set off.
    for (const PointGame cell : std::span(group.cells).subspan(1)) {
        bubbleAt(cell).vanishInto(centreOf(group.cells.front()), duration);
        backgroundAt(cell).setVisible(true);
    }
}

} // namespace kavrin
