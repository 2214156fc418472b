/*
 * Gives a new layer the view's size, and fills a colour layer's content with its tint, without a
 * picture.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(viewSize());
}

ColorLayer::ColorLayer(Color fill) {
    Node::setColor(fill);
    Node::setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    renderer.drawRect({}, toScene, Rect::of(getContentSize()), {}, shown);
}

} // namespace engine
