#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the view.
class Layer : public Node {
public:
    Layer();
};

/// A rectangle of one colour, at first the size of the view.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the layer's opacity.
    explicit ColorLayer(Color fill);

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;
};

} // namespace engine
