/*
 * Shrinks a tinted bar over a background of the same size. The shrinking is itself the clock: its
 * end calls the time-out.
 */
#include "ballgame/sprites/GrowthTimer.h"

#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr Color kFillTint{255, 154, 38};
constexpr double kLeastTime = 3;
constexpr double kTimePerBall = 0.08;

} // namespace

GrowthTimer::GrowthTimer(Size size) {
    addBar("progress_bg.png", size);
    fill = addBar("progress.png", size);
    fill->setColor(kFillTint);
}

Ref<Sprite> GrowthTimer::addBar(std::string_view frame, Size size) {
    auto bar = add<Sprite>(sheetFrame(frame));
    // Anchored at the left edge, the bar keeps that end in place when its width is scaled down.
    bar->setAnchorPoint({0, 0.5f});
    bar->setContentSize(size);
    return bar;
}

void GrowthTimer::newTimer(int ballCount, std::function<void()> onTimeOut) {
    // A board with 50 balls gives 3 + 0.08 * 50 = 7 seconds.
    const auto seconds = static_cast<float>(kLeastTime + kTimePerBall * ballCount);
    // Drops the earlier callback along with its bar, so only the newest timer can run out.
    fill->stopAllActions();
    fill->setScaleX(1);
    fill->runAction(sequence(scaleTo(seconds, 0, 1), call(std::move(onTimeOut))));
}

} // namespace kavrin
