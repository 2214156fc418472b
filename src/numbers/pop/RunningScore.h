#pragma once

namespace kavrin {

/// A score, and the figure on display that catches up with it in about ten frames.
class RunningScore {
public:
    explicit RunningScore(int start = 0) : score(start), displayed(start) {}

    void add(int points) {
        score += points;
        stepSize = (score - displayed) / kCountFrames;
    }

    /// One frame.
    void step() { displayed = displayed + stepSize < score ? displayed + stepSize : score; }

    int get() const { return score; }
    int getShown() const { return static_cast<int>(displayed); }

private:
    static constexpr double kCountFrames = 10;

    int score;
    double displayed;
    double stepSize = 0;
};

} // namespace kavrin
