/*
 * Runs a marker, and a streak if one was added, over the same chain of steps. `setLook` dresses
 * both and should come after `addStreak`, since it gives the streak a picture only if there is
 * one. Marker and streak are hidden whenever no move is showing.
 */
#include "ballgame/sprites/MovingBall.h"

#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kStreakFadeTime = 0.15f;
constexpr float kStreakSegment = 5;
constexpr float kStreakWidth = 30;

} // namespace

MovingBall::MovingBall() : moveMarker(add<GameImage>()) {
    cancel();
}

void MovingBall::addStreak() {
    motionStreak = add<Streak>("480_800/lineBall_2_6.png", kStreakFadeTime, kStreakSegment, kStreakWidth);
    motionStreak->setZOrder(-1);
    motionStreak->setVisible(false);
}

void MovingBall::setLook(const std::string& frame, float side) {
    moveMarker->getImg().setPicture(sheetFrame(frame));
    moveMarker->setScale(side / moveMarker->getWidth());
    if (motionStreak)
        motionStreak->setPicture(ScreenUtils::fileFull(frame));
}

void MovingBall::doMoveBall(const BoardGrid& grid, PointGame from, std::span<const PointGame> path,
                            std::function<void()> onArrival) {
    // The steps share the fixed time equally: a path of 4 cells takes 0.025 seconds for each.
    const float stepTime = kMoveTime / static_cast<float>(path.size());
    std::vector<Action> steps;
    // Walks the path backwards, as its first entry is the target.
    for (auto cell = path.rbegin(); cell != path.rend(); ++cell)
        steps.push_back(moveTo(stepTime, grid.centreOf(*cell)));
    const Action way = sequence(std::move(steps));

    // Must come before the parts are shown, since it hides them all.
    cancel();
    moveMarker->setPosition(grid.centreOf(from));
    moveMarker->setVisible(true);
    // The marker hides before the callback runs, so a callback that starts another move doesn't
    // have its ball hidden afterwards.
    moveMarker->runAction(sequence(way, hide(), call(std::move(onArrival))));
    if (motionStreak) {
        motionStreak->reset(grid.centreOf(from));
        motionStreak->setVisible(true);
        motionStreak->runAction(way);
    }
}

void MovingBall::cancel() {
    cleanUp();
    for (const auto& part : getChildren())
        part->setVisible(false);
}

} // namespace kavrin
