#pragma once

namespace kavrin {

/// The pop game's meter: it climbs with the points scored, drains slowly in between, and earns a bomb when full.
class BombMeter {
public:
    void addPoints(int points);
    /// One frame. The meter holds more the higher the board's highest number is. True when a bomb was earned.
    bool step(int maxNum);

    /// How full the last step left the meter.
    float getPercent() const { return percent; }

private:
    void aimAt(float target);

    float mana = 0;
    float manaShown = 0;
    float manaStep = 0;
    float percent = 0;
};

} // namespace kavrin
