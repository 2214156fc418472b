#pragma once

#include "engine/scene/ProgressBar.h"
#include "ui/LabelBM.h"

namespace kavrin {

/// A brick that fills from the bottom as the next one draws near.
class BrickGauge : public Node {
public:
    BrickGauge();

    void showCount(int placed, int threshold);

private:
    Ref<ProgressBar> fill;
    Ref<LabelBM> label;
};

} // namespace kavrin
