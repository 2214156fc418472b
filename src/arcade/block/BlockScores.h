#pragma once

#include "core/Namespace.h"
#include "engine/scene/Node.h"

namespace kavrin {

class ScorePanel;

/// The block puzzle's two boxes: the score, which counts up to its value, and the best.
class BlockScores : public Node {
public:
    explicit BlockScores(float y);

    /// Back to 0, without counting.
    void reset();
    void show(int newScore, int best);

private:
    void effectScore(int step);
    void showAtOnce();
    void onExit() override { showAtOnce(); }

    Ref<ScorePanel> scorePanel;
    Ref<ScorePanel> bestPanel;
    int score = 0;
    int shownScore = 0;
};

} // namespace kavrin
