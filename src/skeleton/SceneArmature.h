#pragma once

#include "engine/armature/Armature.h"
#include "skeleton/ArmatureEventDispatcher.h"
#include "skeleton/SceneSlot.h"

namespace kavrin {

/// An armature whose slots show their displays as the children of one node.
class SceneArmature : public Armature {
public:
    explicit SceneArmature(std::shared_ptr<const ArmatureData> data);

    Ref<SlotSprite> getDisplayNode() const { return SceneSlot::nodeOf(getDisplay()); }
    ArmatureEventDispatcher& getEngineDispatcher() const;
    SceneSlot* getSceneSlot(std::string_view name) const { return static_cast<SceneSlot*>(getSlot(name)); }

    /// The box around all that the visible slots show, in the display node's parent.
    Rect getSceneBoundingBox() const;

    /// Repaints the pictures of every bone whose name begins with "color_".
    void applyBaseColor(Color color);

private:
    void sortSlotsByZOrder() override;
};

} // namespace kavrin
