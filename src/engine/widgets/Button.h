#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Grip.h"

namespace engine {

/// A picture that calls back when a touch begins and ends on it. It sinks while pressed without changing the node's
/// scale or colour, which stay free for actions.
class Button : public Sprite {
public:
    Button(Picture shown, std::function<void()> onClick);

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;

private:
    Ref<Grip> grip = add<Grip>(getContentSize());
    bool fingerInside = false;
};

} // namespace engine
