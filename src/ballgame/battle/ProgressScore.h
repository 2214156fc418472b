#pragma once

#include "ballgame/battle/BattleLook.h"
#include "ballgame/battle/BattleRules.h"
#include "engine/scene/ProgressBar.h"
#include "ui/NodePool.h"

#include <array>

namespace kavrin {

class ArmatureNode;

/// The race at a glance: two bars that grow from the ends towards the swords in the middle, and a star on the tip of
/// the longer. The node's origin is the middle.
class ProgressScore : public Node {
public:
    ProgressScore();

    void newGame();
    /// The score that fills a bar.
    void setMaxScore(int score);
    /// Shows points that the side's `battleScore` already holds, timed to meet the balls that fly to its end. The gain
    /// floats up from the bar, but not under a `Hush`.
    void addScore(BattleSide side, int points);
    /// From now on the leader's bar blinks.
    void showEffect();

    const ProgressBar& getBar(BattleSide side) const { return *halfOf(side).bar; }

private:
    struct Half {
        /// -1 on the left, 1 on the right.
        float outward = 0;
        Ref<ProgressBar> bar;
        Ref<BattleLook::Figure> scoreText;
    };

    Half addHalf(float outward, Color tint, float barScale, float textY);
    const Half& halfOf(BattleSide side) const { return halves[static_cast<std::size_t>(side)]; }
    float shareReached(BattleSide side) const;
    void stopBars();
    void floatGain(const Half& half, int points);
    void updateBiggerScore();

    std::array<Half, 2> halves;
    Ref<GameText> targetText;
    NodePool<BattleLook::Figure> gainLabels;
    Ref<ArmatureNode> leaderMarker;
    bool blinking = false;
    int target = 100;
};

} // namespace kavrin
