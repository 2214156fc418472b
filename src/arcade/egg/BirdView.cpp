#include "arcade/egg/BirdView.h"

#include "arcade/egg/EggPictures.h"

namespace kavrin {

void BirdView::show(const Bird& bird, int ballColor) {
    setVisible(bird.isFlying());
    if (!bird.isFlying())
        return;
    ballBird->show({ballColor, bird.isCarrying()});
    ballBird->setPosition(bird.getBallPlace());

    figure->setPicture(EggPictures::named("fly_" + std::to_string(bird.getFrame() + 1)));
    figure->setScaleX(bird.isFacingRight() ? 1 : -1);
    // Over the middle of the ball, so that the claws hold it whichever way the bird faces.
    figure->setPosition(ballBird->getBoundingBox().centre().x, bird.getPosition().y);
}

} // namespace kavrin
