#pragma once

#include "arcade/egg/Ball.h"
#include "arcade/egg/Bird.h"

namespace kavrin {

/// Shows the egg shooter's bird and the ball in its claws.
class BirdView : public Node {
public:
    explicit BirdView(float ballWidth) : figure(add<Sprite>()), ballBird(add<Ball>(ballWidth)) {}

    void show(const Bird& bird, int ballColor);

private:
    Ref<Sprite> figure;
    Ref<Ball> ballBird;
};

} // namespace kavrin
