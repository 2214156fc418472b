#include "desktop/FramePacer.h"

namespace kavrin {

namespace {

/// A display of about the same rate drifts against the ticks. Without this slack it would stutter whenever its
/// refresh fell close to one.
constexpr int kToleratedTicks = 1;
constexpr int kMostTicksPerFrame = 6;

} // namespace

FramePacer::FramePacer(float intervalSeconds, Clock::time_point start)
    : interval(std::chrono::round<Clock::duration>(std::chrono::duration<float>(intervalSeconds))), nextTick(start) {}

int FramePacer::takeTicks(Clock::time_point now) {
    const auto missed = (now - nextTick) / interval;
    if (missed >= kMostTicksPerFrame) {
        nextTick = now + interval;
        return kMostTicksPerFrame;
    }
    const int ticks = missed > kToleratedTicks ? static_cast<int>(missed) + 1 : 1;
    nextTick += ticks * interval;
    return ticks;
}

} // namespace kavrin
