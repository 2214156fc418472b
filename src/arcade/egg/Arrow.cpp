/*
 * Joins a shaft and a head that both hang by their bottom centre, so the arrow stretches and turns
 * about its base.
 */
#include "arcade/egg/Arrow.h"

#include "arcade/egg/EggPictures.h"

namespace kavrin {

Arrow::Arrow(const EggGeometry& geometry)
    : body(add<Sprite>(EggPictures::named("bodyArrow"))), head(add<Sprite>(EggPictures::named("headArrow"))),
      bodyWidth(geometry.arrowWidth) {
    setPosition(geometry.arrowBase);
    body->setAnchorPoint({0.5f, 0});
    head->setAnchorPoint({0.5f, 0});
    head->setScale(geometry.ballWidth / head->getContentSize().width);
    setHeightArrow(0.3f * geometry.view.height);
}

void Arrow::setHeightArrow(float length) {
    // Only the shaft stretches; the head keeps its scale and rides on the tip.
    body->setContentSize({bodyWidth, length});
    head->setPositionY(length);
}

} // namespace kavrin
