#pragma once

#include "ballgame/sprites/BoardGrid.h"
#include "engine/scene/Streak.h"
#include "ui/GameImage.h"

namespace kavrin {

/// The picture that runs along a path in place of the moved ball.
class MovingBall : public Node {
public:
    /// However long the path is.
    static constexpr float kMoveTime = 0.1f;

    MovingBall();

    /// Gives the ball a tail of its own picture, which must be a file as well as a sheet frame.
    void addStreak();
    void setLook(const std::string& frame, float side);

    /// The path lists the target first, as the board gives it. The ball hides on arrival.
    void doMoveBall(const BoardGrid& grid, PointGame from, std::span<const PointGame> path,
                    std::function<void()> onArrival);
    /// Hides a ball that is under way, which then never arrives.
    void cancel();

private:
    Ref<GameImage> moveMarker;
    Ref<Streak> motionStreak;
};

} // namespace kavrin
