#pragma once

#include <chrono>

namespace kavrin {

/// Deals out ticks at a fixed rate, however fast or slow the display takes frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    FramePacer(float intervalSeconds, Clock::time_point start);

    /// The moment to sleep until.
    Clock::time_point getNextTick() const { return nextTick; }

    /// How many ticks to run before drawing: one, or more to catch up. Time lost in a long stall is let go.
    int takeTicks(Clock::time_point now);

private:
    Clock::duration interval;
    Clock::time_point nextTick;
};

} // namespace kavrin
