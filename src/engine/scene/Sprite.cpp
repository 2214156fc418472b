/*
 * Shows one picture over the node's whole content, whose size follows each newly set picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(Picture shown) {
    setAnchorPoint(kCentre);
    Sprite::setPicture(std::move(shown));
}

void Sprite::setPicture(Picture shown) {
    picture = std::move(shown);
    // The qualified call goes past overrides of the size setter in derived classes.
    Node::setContentSize(picture.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    renderer.drawPicture(getMaterial(), picture, toScene, Rect::of(getContentSize()), shown);
}

} // namespace engine
