#pragma once

#include "arcade/bubble/BoardDataBubble.h"
#include "arcade/bubble/Bubble.h"

namespace kavrin {

/// What stands above the bubble game's board: the score, the best and the row of next bubbles.
class BubbleTopBar : public Node {
public:
    BubbleTopBar(float viewWidth, float y);

    /// The next score counts up from 0.
    void reset(int best);
    /// Counts on from the figure that shows.
    void showScore(int score);
    void showBest(int best);
    void updateNextBall(std::span<const int> values);

private:
    Ref<LabelBM> addLabel(std::string_view text, Vec2 place);
    void effectScore(int score, int step);

    Vec2 rowCentre;
    Ref<LabelBM> scoreLabel;
    Ref<LabelBM> bestLabel;
    int shownScore = 0;
    std::array<Ref<Bubble>, BoardDataBubble::kMostNext> nextBubbles;
};

} // namespace kavrin
