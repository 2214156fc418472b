#pragma once

#include "arcade/egg/Arrow.h"
#include "arcade/egg/Ball.h"

namespace kavrin {

class EggRules;

/// The foot of the egg shooter: the cannon with its arrow and its ball, the next ball on its holder, and the rope.
class EggCannon : public Node {
public:
    explicit EggCannon(const EggGeometry& measures);

    Arrow& getArrow() const { return *arrow; }
    void show(const EggRules& rules);

    /// The next ball hops over to the cannon.
    void sendNextBall(std::function<void()> onArrival);
    /// A new next ball grows on the holder.
    void growNextBall();
    /// The next ball is back on the holder at once, whatever it was doing.
    void resetNextBall();

private:
    EggGeometry geometry;
    Ref<Arrow> arrow;
    Ref<Ball> ballShoot;
    Ref<Ball> ballNext;
};

} // namespace kavrin
