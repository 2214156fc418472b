/*
 * Keeps what a slot shows in step with its pose, leaving the drawing to the subclass's virtual
 * methods. `update` picks the display, swaps it through `showDisplay` only when the choice
 * changes, then refreshes its look and advances a child armature. `owner` and `bone` must be set
 * before the first display is shown.
 */
#include "engine/armature/Slot.h"

#include "engine/armature/Armature.h"

#include <utility>

namespace engine {

namespace {

SlotColor colorOf(const Pose& pose) {
    using enum PoseChannel;
    // Easing such as `KeyEase::Back` can carry a channel outside 0 to 1.
    const auto share = [&pose](PoseChannel channel) { return std::clamp(pose[channel], 0.0f, 1.0f); };
    return {share(Alpha), share(Red), share(Green), share(Blue)};
}

} // namespace

Slot::Slot(const SlotData& data) : data(&data), blendMode(data.blendMode) {}

Slot::~Slot() = default;

Armature* Slot::getChildArmature() const {
    return shown ? displays[*shown].armature.get() : nullptr;
}

void Slot::setBlendMode(SlotBlendMode mode) {
    blendMode = mode;
    updateDisplayBlendMode(mode);
}

void Slot::replaceDisplay(std::any image) {
    if (!shown)
        return;
    // The old display must live until it has been taken off the screen.
    const SlotDisplay old = std::exchange(displays[*shown], {std::move(image), nullptr});
    // The index stays the same, but the swap runs in full so that the new object takes the old
    // one's place in the container.
    showDisplay(shown);
    refreshDisplay();
}

bool Slot::update(const Pose& pose, float seconds) {
    std::optional<std::size_t> wanted;
    // The range is tested as a float because casting a negative or oversized one to an index is
    // undefined. 1.9 picks entry 1; an index outside the list shows nothing.
    if (const float index = pose[PoseChannel::Display]; index >= 0 && index < static_cast<float>(displays.size()))
        wanted = static_cast<std::size_t>(index);

    // Compared before `depth` and `shown` are overwritten below.
    const bool isOrderAffected = wanted != shown || depth != pose[PoseChannel::Depth];
    depth = pose[PoseChannel::Depth];
    if (wanted != shown)
        showDisplay(wanted);
    if (!shown)
        return isOrderAffected;

    color = colorOf(pose);
    refreshDisplay();
    // Only the child being shown advances; the others stand still.
    if (Armature* child = getChildArmature())
        child->advanceTime(seconds);
    return isOrderAffected;
}

void Slot::showDisplay(std::optional<std::size_t> index) {
    // Read before the old display is removed, so that the new one can go in at the same height.
    const int zIndex = getDisplayZIndex();
    removeDisplayFromContainer();
    shown = index;
    updateDisplay(shown ? displays[*shown].object : std::any());
    addDisplayToContainer(owner->getDisplay(), zIndex);
    // Left alone, the slots of a child armature keep their own modes.
    if (blendMode != SlotBlendMode::Normal)
        updateDisplayBlendMode(blendMode);
    // A child armature starts over each time it comes into view.
    if (Armature* child = getChildArmature())
        child->getAnimation().rewind();
}

void Slot::refreshDisplay() {
    updateDisplayTransform();
    updateDisplayColor(color);
    updateDisplayVisible(color.alpha > 0);
}

} // namespace engine
