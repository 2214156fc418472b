#pragma once

#include "engine/scene/Sprite.h"
#include "ui/LabelBM.h"

namespace kavrin {

/// The band across the top of the egg shooter, with the score and the best score.
class EggScoreBand : public Sprite {
public:
    explicit EggScoreBand(Size view);

    void setScores(int score, int best);

private:
    Ref<LabelBM> addLabel(float across);

    Ref<LabelBM> labelScore;
    Ref<LabelBM> labelHighscore;
};

} // namespace kavrin
