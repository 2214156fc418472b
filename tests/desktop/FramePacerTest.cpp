/*
 * Feeds FramePacer invented times instead of a real clock, so an hour's stall costs no waiting.
 * runOnDisplay plays one minute at a given refresh rate, jumping from the pacer's next tick to the
 * refresh after it, and counts the ticks taken.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kavrin {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr FramePacer::Clock::time_point kStart;

struct Minute {
    int ticks = 0;
    int catchUps = 0;
};

/// Each frame sleeps, ticks and then waits for the display's next refresh.
Minute runOnDisplay(double hertz) {
    FramePacer pacer(1.0f / 60, kStart);
    Minute minute;
    for (auto now = kStart; now < kStart + 60s;) {
        now = std::max(now, pacer.getNextTick());
        const int ticks = pacer.takeTicks(now);
        minute.ticks += ticks;
        minute.catchUps += ticks > 1;
        // The added 1 ms puts the refresh after now, so the loop advances: at 60 Hz, now = 0 gives
        // ceil(0.06) = 1, a refresh at 16.7 ms.
        const double refreshes = std::ceil(Seconds(now + 1ms - kStart).count() * hertz);
        now = kStart + std::chrono::round<FramePacer::Clock::duration>(Seconds(refreshes / hertz));
    }
    return minute;
}

TEST(FramePacer, TicksSixtyTimesASecondOnAnyDisplay) {
    for (const double hertz : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 1000.0})
        EXPECT_NEAR(runOnDisplay(hertz).ticks, 3600, 3) << hertz;
    EXPECT_LE(runOnDisplay(59.94).catchUps, 2);
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    FramePacer pacer(1.0f / 60, kStart);
    EXPECT_LT(pacer.takeTicks(kStart + 1h), 10);
    EXPECT_GT(pacer.getNextTick(), kStart + 1h);
}

} // namespace
} // namespace kavrin
