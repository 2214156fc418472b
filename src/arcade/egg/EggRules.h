#pragma once

#include "arcade/egg/Bird.h"
#include "arcade/egg/BonusEffect.h"
#include "arcade/egg/DangerLine.h"
#include "arcade/egg/EggShot.h"
#include "arcade/egg/EggTick.h"

namespace kavrin {

enum class EggState { Playing = 0, Over = 1, Waiting = 2 };

/// One game of the egg shooter. Things move by a fixed step a frame; only the clocks count seconds.
class EggRules {
public:
    static constexpr int kFirstColors = 3;
    static constexpr int kMostColors = 8;
    static constexpr int kBirdPoints = 50;
    static constexpr int kDinosaurPoints = 50;

    explicit EggRules(const EggGeometry& measures);

    /// Ends the wait at the beginning of a game.
    void start();
    EggTick act(float dt);

    /// The shot flies from the next frame of play on.
    void fire(float angle);
    /// The next ball has reached the cannon. True if it is loaded now; otherwise that follows when the shot ends.
    bool callbackNextBall();
    /// Sends the bird up, if the game is on and a colour is left to bring.
    bool makeGenBall();

    EggState getState() const { return state; }
    int getScore() const { return score; }
    /// How many colours are in play, which is also the colour that the bird carries.
    int getColors() const { return colors; }
    /// From the firing to the reload.
    bool isShooting() const { return shooting; }

    const EggGeometry& getGeometry() const { return geometry; }
    const EggField& getField() const { return field; }
    EggField& getField() { return field; }
    /// The loaded ball, which is also the one that flies.
    const Egg& getBallShoot() const { return ballShoot; }
    Vec2 getShotPlace() const { return shot ? shot->getPlace() : geometry.loadedPlace; }
    const Egg& getBallNext() const { return ballNext; }
    const Bird& getBird() const { return bird; }
    const BonusEffect& getBonusEffect() const { return bonusEffect; }
    const DangerLine& getDangerLine() const { return dangerLine; }

private:
    void updateDinosaur(float dt);
    void sinkRows();
    void checkBirdHit(Vec2 ballPlace, EggTick& tick);
    void flyShot(EggTick& tick);
    void checkDanger(float dt, EggTick& tick);

    EggLanding addMoveBall(PointGame cell);
    void eatGroup(const EggField::Cells& group, EggLanding& landing);
    LooseEgg describe(PointGame cell);

    void endShot(EggTick& tick);
    void delayReturn();
    void makeBonus();
    EggBonus drawBonus() const;

    EggGeometry geometry;
    EggState state = EggState::Waiting;
    int score = 0;
    int colors = kFirstColors;

    EggField field;
    bool isCatchUp = false;
    DangerLine dangerLine;

    Egg ballShoot;
    Egg ballNext;
    std::optional<EggShot> shot;
    bool shooting = false;
    bool isWaitNext = false;

    Bird bird;
    BonusEffect bonusEffect;
    float timeDinosaur = 0;
    /// A dinosaur ball was eaten, and its badge is still to be handed out.
    bool hasDinosaur = false;
};

} // namespace kavrin
