#pragma once

#include "engine/armature/Slot.h"
#include "skeleton/SlotSprite.h"

namespace kavrin {

class SceneArmature;

/// A slot that shows its displays as nodes of the scene.
class SceneSlot : public Slot {
public:
    using Slot::Slot;

    /// The node behind one of the runtime's display objects; none for an empty object.
    static Ref<SlotSprite> nodeOf(const std::any& display);

    /// None while nothing is shown.
    SlotSprite* getDisplayNode() const { return displayNode; }
    SceneArmature* getChildSceneArmature() const;
    /// In the armature, y down.
    Vec2 getGlobalPosition() const { return getGlobal().origin; }
    /// In the armature's display node.
    Rect getBoundingBox() const;

    /// Puts a sprite in the place of the display being shown.
    void setDisplayImage(Ref<SlotSprite> image) { replaceDisplay(std::move(image)); }

private:
    void updateDisplay(const std::any& display) override { displayNode = nodeOf(display).get(); }
    void addDisplayToContainer(const std::any& container, int zIndex) override;
    void removeDisplayFromContainer() override;
    int getDisplayZIndex() const override { return displayNode ? displayNode->getZOrder() : -1; }
    void updateDisplayTransform() override;
    void updateDisplayColor(const SlotColor& color) override;
    void updateDisplayVisible(bool isOpaque) override;
    void updateDisplayBlendMode(SlotBlendMode mode) override;

    /// Owned by the display list.
    SlotSprite* displayNode = nullptr;
};

} // namespace kavrin
