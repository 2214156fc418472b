/*
 * Carries the state that the armature runtime works out for a slot over to the sprite that shows
 * it. updateDisplay picks the sprite, and the other updates act on that one and skip their work on
 * it when there is none. A nested armature is measured through its own slots and hands its blend
 * mode down to them.
 */
#include "skeleton/SceneSlot.h"

#include "skeleton/SceneArmature.h"

namespace kavrin {

namespace {

// Gives source * (1 - destination) + destination, so 0.5 over 0.5 becomes 0.75 and the result does
// not pass 1.
constexpr Blend kBlendScreen{BlendFactor::OneMinusDestinationColor, BlendFactor::One};

// The multiplier has to lie between 0 and 1 for the result to fit a byte. The fraction is dropped:
// 0.5 gives 127.
std::uint8_t toLevel(float multiplier) {
    return static_cast<std::uint8_t>(multiplier * 255);
}

} // namespace

Ref<SlotSprite> SceneSlot::nodeOf(const std::any& display) {
    // The object must hold exactly a Ref<SlotSprite>; any_cast throws on another type, even a
    // plain pointer to the sprite.
    return display.has_value() ? std::any_cast<Ref<SlotSprite>>(display) : nullptr;
}

SceneArmature* SceneSlot::getChildSceneArmature() const {
    return static_cast<SceneArmature*>(getChildArmature());
}

Rect SceneSlot::getBoundingBox() const {
    if (const SceneArmature* child = getChildSceneArmature())
        return child->getSceneBoundingBox();
    return displayNode ? displayNode->getBoundingBox() : Rect{};
}

void SceneSlot::addDisplayToContainer(const std::any& container, int zIndex) {
    if (!displayNode)
        return;
    const auto parent = nodeOf(container);
    // A negative index means that no earlier display left its place, as getDisplayZIndex answers
    // -1 without one. The sprite then takes the number of children as its order.
    parent->addChild(displayNode->shared_from_this(),
                     zIndex < 0 ? static_cast<int>(parent->getChildren().size()) : zIndex);
}

void SceneSlot::removeDisplayFromContainer() {
    if (displayNode)
        displayNode->removeFromParent();
}

void SceneSlot::updateDisplayTransform() {
    if (!displayNode)
        return;
    // The same map with y up on both of its sides.
    const Transform& map = getGlobal();
    // Turning y over on both sides negates the y of the x axis, the x of the y axis and the y of
    // the origin. An origin of (10, 20) becomes (10, -20), and a turn goes the other way round.
    displayNode->place({{map.xAxis.x, -map.xAxis.y}, {-map.yAxis.x, map.yAxis.y}, {map.origin.x, -map.origin.y}});
}

void SceneSlot::updateDisplayColor(const SlotColor& color) {
    if (!displayNode)
        return;
    displayNode->setOpacity(toLevel(color.alpha));
    displayNode->setColor({toLevel(color.red), toLevel(color.green), toLevel(color.blue)});
}

void SceneSlot::updateDisplayVisible(bool isOpaque) {
    if (displayNode)
        displayNode->setVisible(isVisible() && isOpaque);
}

void SceneSlot::updateDisplayBlendMode(SlotBlendMode mode) {
    if (displayNode && mode == SlotBlendMode::Add)
        displayNode->setBlend(kBlendAdditive);
    else if (displayNode && mode == SlotBlendMode::Screen)
        displayNode->setBlend(kBlendScreen);

    if (const Armature* child = getChildArmature())
        for (const auto& slot : child->getSlots())
            slot->setBlendMode(mode);
}

} // namespace kavrin
