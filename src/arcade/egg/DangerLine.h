#pragma once

namespace kavrin {

/// The grace that rows get once they have sunk to the rope: the lowest blinks seven times, and then the game is over.
class DangerLine {
public:
    enum class News { None, Crossed, TimeUp };

    News act(float dt, bool isCrossed);
    bool isRowLit() const { return countEnd == 0 || countEnd % 2 == 1; }

private:
    float timeEnd = 0;
    /// 0 while the rows are clear, else one more than the blinks so far.
    int countEnd = 0;
};

} // namespace kavrin
