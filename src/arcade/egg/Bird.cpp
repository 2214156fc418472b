/*
 * Flies the bird one step per act, mirroring its angle at the walls. An exit over the top with the
 * ball resets the speed gain and is reported once; after loseBall the same exit keeps the count.
 */
#include "arcade/egg/Bird.h"

#include "arcade/egg/EggShot.h"

#include <utility>

namespace kavrin {

namespace {

constexpr float kFrameTime = 0.04f;

/// In view widths a frame.
float speedAt(int count) {
    // Counts past the list add a fixed step: 5 gives 0.0132 + 2 * 0.002 = 0.0172.
    constexpr std::array kSpeeds{0.0073f, 0.0096f, 0.0119f, 0.0132f};
    constexpr float kFurtherStep = 0.002f;
    const int listed = std::min<int>(count, kSpeeds.size() - 1);
    return kSpeeds[listed] + kFurtherStep * static_cast<float>(count - listed);
}

} // namespace

void Bird::launch(float angle) {
    flying = carrying = true;
    position = {geometry.view.width / 2, -kSize};
    setDegree(angle);
    // Counted after the speed is set, so the bird speeds up at its first turn.
    ++count;
}

bool Bird::act(float dt) {
    if (!flying)
        return false;
    updatePosition(dt);
    if (position.y <= geometry.view.height) {
        if (isHeadingIntoWall())
            setDegree(-degree);
        return false;
    }
    flying = false;
    if (carrying)
        count = 0;
    return std::exchange(carrying, false);
}

void Bird::setDegree(float angle) {
    degree = angle;
    speed = EggShot::directionOf(angle) * (speedAt(count) * geometry.view.width);
}

void Bird::updatePosition(float dt) {
    timeFrame += dt;
    if (timeFrame >= kFrameTime) {
        timeFrame = 0;
        frame = (frame + 1) % kFrames;
    }
    // Speed is a distance per call; dt drives only the pictures.
    position += speed;
}

bool Bird::isHeadingIntoWall() const {
    // Testing only the wall ahead keeps a bird that has just turned from turning back.
    return isFacingRight() ? position.x >= geometry.rightWall - kSize / 2 : position.x <= geometry.leftWall;
}

} // namespace kavrin
