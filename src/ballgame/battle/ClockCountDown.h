#pragma once

#include "ballgame/battle/BattleLook.h"

#include <bitset>

namespace kavrin {

/// The race's clock. It counts against the wall clock, so the time runs on while the app is in the background.
class ClockCountDown : public Node {
public:
    ClockCountDown();

    /// Called once when the time is up; the clock then pauses.
    void setCallback(std::function<void()> callback) { onTimeOut = std::move(callback); }
    /// Starts to count down from now.
    void setTime(int seconds);
    /// A paused clock is hidden. Pausing gives no time back.
    void setPause(bool paused) { setVisible(!paused); }
    bool isPaused() const { return !isVisible(); }
    /// The remaining time to the nearest second; -1 while paused.
    float getTime() const;

private:
    static constexpr int kAudibleSeconds = 10;

    void update();
    void convertTime(int seconds);

    std::function<void()> onTimeOut;
    Ref<BattleLook::Figure> timeText;
    double endMs = 0;
    std::bitset<kAudibleSeconds> ticked;
};

} // namespace kavrin
