/*
 * Builds a puzzle piece out of block images and carries it between the tray and the board. Leaving
 * the tray lifts and enlarges it; its position is then turned into a board cell, which the
 * preview, the fit test and the placing all share. Placing writes the shape into the board and
 * slides the piece onto the same cells. The board is held by reference and must outlive the piece.
 */
#include "arcade/block/BaseEntity.h"

#include "arcade/block/ConfigData.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "ui/GameImage.h"

namespace kavrin {

namespace {

constexpr float kBlockShare = 0.9f;
constexpr float kPopInTime = 0.5f;
constexpr float kLiftTime = 0.1f;
constexpr float kReturnTime = 0.3f;
constexpr float kSlideTime = 0.5f;
constexpr Vec2 kLift{0, 50};
constexpr int kDimmedOpacity = 150;
constexpr Color kEndTint{191, 183, 183};
constexpr std::string_view kMove = "move";
constexpr std::string_view kResize = "resize";

} // namespace

BaseEntity::BaseEntity(BrickKind kind, BlockBoard& blockBoard, const BlockLayout& blockLayout)
    : shape(BlockShape::of(kind)), board(blockBoard), layout(blockLayout) {
    initCell();
}

void BaseEntity::initCell() {
    setCascadeColor(true);
    setCascadeOpacity(true);
    for (const PointGame offset : shape.offsets) {
        const auto block = add<GameImage>(GameUtility::getTexture(shape.colorId), From::Sheet);
        block->setWidth(kBlockShare * layout.cellSize);
        block->setHeight(kBlockShare * layout.cellSize);
        // The blocks are laid out as if the piece lay on cell 0, 0, and then moved so that the
        // middle of its bottom edge becomes the origin.
        block->setPosition(layout.centreOf(offset) - getPositionOn({0, 0}));
    }
    Node::setScale(getWantedScale());
}

float BaseEntity::getWantedScale() const {
    return isNext ? ConfigData::RATE_NEXT_CELL : 1;
}

void BaseEntity::popIn(float wait) {
    setScale(0);
    runNamedAction(kResize, sequence(delay(wait), backOut(scaleTo(kPopInTime, getWantedScale()))));
}

void BaseEntity::setIsNext(bool inTray) {
    // The new state is stored before getWantedScale reads it. Asking for the present state again
    // only sets the scale at once and starts no move.
    if (std::exchange(isNext, inTray) == inTray)
        return setScale(getWantedScale());
    const float time = inTray ? kReturnTime : kLiftTime;
    setZOrder(inTray ? 0 : 1);
    runNamedAction(kMove, exponentialOut(moveTo(time, inTray ? root : root + kLift)));
    runNamedAction(kResize, exponentialOut(scaleTo(time, getWantedScale())));
}

// Puts the piece at its resting scale, and back home if it belongs in the tray, so that an
// unfinished pop-in or return leaves nothing halfway.
void BaseEntity::onExit() {
    setScale(getWantedScale());
    if (isNext)
        setPosition(root);
}

PointGame BaseEntity::getPointInMap() const {
    // The position is the middle of the bottom edge, so half the width leads to the left corner: 3
    // cells of 40 at full size give 60. The wanted scale counts here, not the one an animation has
    // reached.
    return layout.getPointInBoard(getPosition() - Vec2{getBlockSide() * static_cast<float>(getWidth()) / 2, 0});
}

Vec2 BaseEntity::getPositionOn(PointGame anchor) const {
    return layout.cornerOf(anchor) + Vec2{layout.cellSize * static_cast<float>(getWidth()) / 2, 0};
}

void BaseEntity::changeCurrentMap() {
    if (!validInMap())
        return;
    // The fit is tested before this, as the piece's own cells are taken afterwards and validInMap
    // would then say no.
    board.place(shape, getPointInMap());
    runNamedAction(kMove, moveTo(kSlideTime, getPositionOn(getPointInMap())));
}

bool BaseEntity::canPut() {
    const bool fits = board.fitsAnywhere(shape);
    for (const auto& block : getChildren())
        block->setOpacity(fits ? 255 : kDimmedOpacity);
    return fits;
}

void BaseEntity::endGame() {
    for (const auto& block : getChildren())
        block->setColor(kEndTint);
}

} // namespace kavrin
