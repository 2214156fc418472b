#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// What a slot shows: a picture, or without one the container of an armature's displays. Bones may shear it, so it
/// takes its axes in place of a scale and a rotation.
class SlotSprite : public Sprite {
public:
    explicit SlotSprite(Picture shown = {});

    /// Stands the anchor point at the map's origin, along the map's axes.
    void place(const Transform& toParent);
    Transform getTransform() const override;

    /// Repaints the picture in this colour, keeping its light and shade.
    void setColorByShader(Color color);

private:
    Transform axes;
};

} // namespace kavrin
