#pragma once

#include "arcade/egg/EggRules.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace engine {
class ProgressBar;
} // namespace engine

namespace kavrin {

class BirdView;
class EggCannon;
class EggEffects;
class EggRows;
class EggScoreBand;

/// The egg shooter's screen. It turns touches into shots, and shows every frame of the rules.
class GUIEgg : public BaseGUI {
public:
    enum class Button { Back = 1, Sound = 2, OtherApp = 4 };

    GUIEgg();

    /// Opens the screen on a new game, unless it is open already.
    void showGui();
    void newGame();
    void act(float dt);

    /// There is a game from the first show on.
    EggRules& getRules() { return *rules; }

private:
    void initGUI() override;
    void addWalls();
    void addBirdBar();
    void addButtons();

    void initGame();
    void callbackProgress();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onButtonRelease(int id, const Touch& touch) override;
    void requestBack();
    void onBackKey() override;

    /// Points the arrow at a touch, and returns its angle.
    float getTag(Vec2 touch);
    void fire(Vec2 touch);
    void callbackNextBall();

    void showPieces();
    void showBirdHit(const BirdHit& hit);
    void showLanding(const EggLanding& landing);
    void updateScore();
    void endGame(const std::vector<LooseEgg>& remains);
    void callbackEndGame();

    EggGeometry geometry;
    std::optional<EggRules> rules;

    Ref<EggRows> nodeRows;
    Ref<EggCannon> cannon;
    Ref<EggScoreBand> scoreBand;
    Ref<BirdView> birdView;
    Ref<ProgressBar> progress;
    Ref<Sprite> bonusBadge;
    Ref<EggEffects> effects;
    SoundButton btnSound;
};

} // namespace kavrin
