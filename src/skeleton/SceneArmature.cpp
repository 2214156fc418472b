/*
 * Joins the armature runtime to scene nodes: it supplies the root sprite and the event dispatcher,
 * measures and recolours what the slots show, and carries the slot order over to the nodes.
 */
#include "skeleton/SceneArmature.h"

namespace kavrin {

namespace {

// The cast is unchecked, so every slot of a SceneArmature must be a SceneSlot.
const SceneSlot& inScene(const Slot& slot) {
    return static_cast<const SceneSlot&>(slot);
}

} // namespace

SceneArmature::SceneArmature(std::shared_ptr<const ArmatureData> data)
    : Armature(std::move(data), std::make_unique<ArmatureEventDispatcher>(), make<SlotSprite>()) {}

ArmatureEventDispatcher& SceneArmature::getEngineDispatcher() const {
    // The cast holds because the constructor hands the base an ArmatureEventDispatcher as its
    // event sink.
    return static_cast<ArmatureEventDispatcher&>(getEventSink());
}

Rect SceneArmature::getSceneBoundingBox() const {
    // Stays unset until the first visible slot, whose box then starts the union as it is, without
    // an empty box at the origin taking part.
    std::optional<Rect> whole;
    for (const auto& slot : getSlots()) {
        if (!slot->isVisible() || !slot->isShowingDisplay())
            continue;
        const Rect box = inScene(*slot).getBoundingBox();
        whole = whole ? whole->united(box) : box;
    }
    return getDisplayNode()->getTransform().apply(whole.value_or(Rect{}));
}

void SceneArmature::applyBaseColor(Color color) {
    for (const auto& slot : getSlots()) {
        if (!slot->getBone().getData().name.starts_with("color_"))
            continue;
        // Goes through the whole display list and not just the display being shown, so a picture
        // the slot switches to later is already painted. Child armatures are passed over.
        for (const SlotDisplay& display : slot->getDisplayList())
            if (const auto sprite = SceneSlot::nodeOf(display.object); sprite && !display.armature)
                sprite->setColorByShader(color);
    }
}

void SceneArmature::sortSlotsByZOrder() {
    Armature::sortSlotsByZOrder();
    // With three children the numbers run 3, 4, 5 in slot order. A slot that shows nothing uses up
    // no number.
    int z = static_cast<int>(getDisplayNode()->getChildren().size());
    for (const auto& slot : getSlots())
        if (SlotSprite* node = inScene(*slot).getDisplayNode())
            node->setZOrder(z++);
}

} // namespace kavrin
