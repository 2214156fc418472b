/*
 * Builds the backdrop once and afterwards changes only the arrows' colours and the one flash
 * strip. Both kinds of flash go through `showFlash`, so a new one replaces the one before and no
 * two columns are lit together. The arrows also serve as the record of where the columns are,
 * which `entryOf` reads.
 */
#include "numbers/drop/DropColumns.h"

#include "engine/actions/Actions.h"
#include "numbers/drop/DropRules.h"

namespace kavrin {

namespace {

constexpr Color kEvenColumn{30, 30, 30};
constexpr Color kOddColumn{50, 50, 50};
constexpr Color kIdleArrow{100, 100, 100};
constexpr Color kMarkedArrow{100, 100, 200};
constexpr Color kPulse{200, 200, 200};
constexpr float kFlashTime = 0.325f;
constexpr int kFlashOpacity = 100;
constexpr float kPulseInTime = 0.3f;
constexpr float kPulseOutTime = 0.5f;
constexpr int kPulseOpacity = 150;

} // namespace

DropColumns::DropColumns(float cellSize) {
    const Size columnSize{cellSize, DropRules::kRows * cellSize};
    // With cells of 80, the columns end at 480, the slots start at 484 and the arrows sit at 524.
    const float slotFoot = columnSize.height + 0.05f * cellSize;
    for (int column = 0; column < DropRules::kColumns; ++column) {
        const float x = (static_cast<float>(column) + 0.5f) * cellSize;
        const Color shade = column % 2 == 0 ? kEvenColumn : kOddColumn;
        addStrip("480_800/bgColumn.png", {x, 0}, columnSize, shade);
        addStrip("480_800/bgColumnEntry.png", {x, slotFoot}, {cellSize, cellSize}, shade);
        arrows.push_back(add<Sprite>("480_800/iconArrow.png"));
        arrows.back()->setPosition(x, slotFoot + cellSize / 2);
    }
    // Added last, so it lies over the columns. Its x is set only when it is shown.
    flash = addStrip("480_800/columnBeam.png", {}, columnSize, kWhite);
    hideFlash();
}

Ref<Sprite> DropColumns::addStrip(std::string_view pictureFile, Vec2 foot, Size size, Color tint) {
    auto strip = add<Sprite>(pictureFile);
    // Anchored at the middle of the lower edge, so `foot` gives the column's centre line and the
    // height grows upwards.
    strip->setAnchorPoint({0.5f, 0});
    strip->setPosition(foot);
    strip->setContentSize(size);
    strip->setColor(tint);
    return strip;
}

// The column must lie in 0 to `kColumns` - 1, as the index is not checked.
void DropColumns::markArrow(int column) {
    for (const auto& arrow : arrows)
        arrow->setColor(arrow == arrows[column] ? kMarkedArrow : kIdleArrow);
}

void DropColumns::flashOnce(int column, Color tint) {
    showFlash(column, tint, kFlashOpacity, fadeOut(kFlashTime));
}

void DropColumns::pulse(int column) {
    // Starts from nothing, rises to 150 in 0.3 seconds and fades in 0.5, so a beat takes 0.8
    // seconds.
    showFlash(column, kPulse, 0, forever(sequence(fadeTo(kPulseInTime, kPulseOpacity), fadeOut(kPulseOutTime))));
}

void DropColumns::hideFlash() {
    flash->stopAllActions();
    flash->setVisible(false);
}

void DropColumns::showFlash(int column, Color tint, int opacity, Action action) {
    // A pulse never ends by itself; left running, it would go on changing the opacity under the
    // new action.
    flash->stopAllActions();
    flash->setVisible(true);
    flash->setPositionX(entryOf(column).x);
    flash->setColor(tint);
    flash->setOpacity(opacity);
    flash->runAction(std::move(action));
}

} // namespace kavrin
