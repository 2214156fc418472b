#pragma once

#include "arcade/egg/Ball.h"
#include "arcade/egg/EggGeometry.h"
#include "arcade/egg/GroupScoreEgg.h"
#include "ui/effects/CoinShower.h"

namespace kavrin {

class ArmatureNode;

/// The egg shooter's passing effects. The popups go to the parent, to rise above everything else. Under a `Hush` none
/// of them shows.
class EggEffects : public Node {
public:
    explicit EggEffects(const EggGeometry& measures);

    void update(float dt) { coins.update(dt); }
    /// Cuts short whatever the last game left flying or falling.
    void clear();

    void showFiring();
    static void showParticle(Vec2 place, int color);
    void showBurst(Vec2 place);
    void dropBall(const LooseEgg& egg);
    void dropDinosaur(Vec2 place);
    /// Balls of the colour rain from the top.
    void effectImage(int color);

    /// With its bottom left corner at the place.
    void showBonusScore(int points, Vec2 place);
    /// With the middle of its bottom edge at the place.
    void showGroupScore(const EggScore& score, Vec2 place);

protected:
    void onExit() override;

private:
    void initArmatures();
    GroupScoreEgg& getGroupScore();
    void raise(GroupScoreEgg& popup, Vec2 place) const;

    EggGeometry geometry;
    Ref<ArmatureNode> armCannon;
    Ref<ArmatureNode> armBurst;
    Ref<ArmatureNode> armFire;
    NodePool<Ball> effectBalls;
    NodePool<Sprite> dinosaurs;
    NodePool<GroupScoreEgg> groupScores;
    CoinShower coins;
};

} // namespace kavrin
