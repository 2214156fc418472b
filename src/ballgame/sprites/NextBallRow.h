#pragma once

#include "ui/GameImage.h"

namespace kavrin {

class BoardData;

/// The colours of a board's next balls, in a row of previews.
class NextBallRow : public Node {
public:
    /// The sheet frame of a colour.
    using FrameOf = std::string (*)(int colour);

    explicit NextBallRow(FrameOf frameOf) : frameOf(frameOf) {}

    /// Makes room for that many previews around a centre, all hidden.
    void layOut(int count, Vec2 centre, float pitch, float side);
    /// Row by row; next balls beyond the previews get none.
    void updateNextBall(const BoardData& board);

private:
    FrameOf frameOf;
    std::vector<Ref<GameImage>> previews;
};

} // namespace kavrin
