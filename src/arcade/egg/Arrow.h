#pragma once

#include "arcade/egg/EggGeometry.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// The egg shooter's aiming arrow, which stretches and turns about its base.
class Arrow : public Node {
public:
    explicit Arrow(const EggGeometry& geometry);

    /// The length of the body, without the head.
    void setHeightArrow(float length);
    /// Degrees clockwise from straight up.
    void setRotateArrow(float angle) { setRotation(angle); }
    /// The height of the head.
    float getArrowHeight() const { return head->getBoundingBox().height; }

private:
    Ref<Sprite> body;
    Ref<Sprite> head;
    float bodyWidth;
};

} // namespace kavrin
