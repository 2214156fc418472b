#pragma once

#include "engine/armature/Bone.h"

#include <any>
#include <memory>

namespace engine {

class Armature;

/// Multipliers from 0 to 1.
struct SlotColor {
    float alpha = 1;
    float red = 1;
    float green = 1;
    float blue = 1;
};

/// One entry of a slot's display list.
struct SlotDisplay {
    /// Whatever the factory draws with; empty for a picture that it could not make.
    std::any object;
    /// The child armature whose display `object` is, if it is one.
    std::unique_ptr<Armature> armature;
};

/// A place on a bone that shows one of a list of displays. A subclass does the showing.
class Slot {
public:
    explicit Slot(const SlotData& data);
    virtual ~Slot();

    const SlotData& getData() const { return *data; }
    const Bone& getBone() const { return *bone; }
    const std::vector<SlotDisplay>& getDisplayList() const { return displays; }
    /// The map from the slot to its armature, y down.
    const Transform& getGlobal() const { return bone->getGlobal(); }
    float getDepth() const { return depth; }

    /// Whether the display index names an entry of the list.
    bool isShowingDisplay() const { return shown.has_value(); }
    /// The armature being shown, or none.
    Armature* getChildArmature() const;

    /// Takes effect with the armature's next advance.
    void setVisible(bool isVisible) { visible = isVisible; }
    bool isVisible() const { return visible && bone->isVisible(); }

    void setBlendMode(SlotBlendMode mode);

protected:
    /// Puts a picture in the place of the display being shown.
    void replaceDisplay(std::any image);

    virtual void updateDisplay(const std::any& display) = 0;
    virtual void addDisplayToContainer(const std::any& container, int zIndex) = 0;
    virtual void removeDisplayFromContainer() = 0;
    virtual int getDisplayZIndex() const = 0;
    virtual void updateDisplayTransform() = 0;
    virtual void updateDisplayColor(const SlotColor& color) = 0;
    virtual void updateDisplayVisible(bool isOpaque) = 0;
    virtual void updateDisplayBlendMode(SlotBlendMode mode) = 0;

private:
    friend class Armature;

    /// Takes on a pose and lets `seconds` pass for a child armature; answers whether the drawing order is affected.
    bool update(const Pose& pose, float seconds);
    void showDisplay(std::optional<std::size_t> index);
    void refreshDisplay();

    const SlotData* data;
    const Armature* owner = nullptr;
    const Bone* bone = nullptr;
    std::vector<SlotDisplay> displays;
    std::optional<std::size_t> shown;

    SlotColor color;
    SlotBlendMode blendMode;
    float depth = 0;
    bool visible = true;
};

} // namespace engine
