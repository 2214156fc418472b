#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that fills its content size without stretching its corners. The caps are a third of the picture, at most
/// 28 points, and shrink when the content is smaller than two of them.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// Keeps the content size, once there is one.
    void setPicture(Picture shown) override;

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;
};

} // namespace engine
