#pragma once

#include <optional>

namespace engine {

/// The time of day, which a test can take over.
class WallClock {
public:
    /// Seconds since 1970.
    double now() const;

    /// Detaches the clock from the system's: from here on it moves only with the frames.
    void setVirtual(double seconds) { virtualNow = seconds; }
    void advance(double seconds);

private:
    std::optional<double> virtualNow;
};

WallClock& wallClock();

} // namespace engine
