#pragma once

#include "ui/LabelBM.h"
#include "ui/NodePool.h"

namespace kavrin {

/// The popups and particles of the bubble game. Under a `Hush` none of them shows.
class BubbleEffects : public Node {
public:
    BubbleEffects();

    void showMerged(Vec2 place, int value);
    void showExcellent(Vec2 place);
    void showCashedIn(Vec2 place, int points);
    void clear();

    static void showSmoke(Vec2 place);
    /// A burst of small bubbles of that value's colour.
    static void showParticle(Vec2 place, int value);

private:
    LabelBM& getLabelEffect(const std::string& text, Vec2 place);

    NodePool<LabelBM> popups;
    Ref<LabelBM> prize;
};

} // namespace kavrin
