#pragma once

#include "numbers/twenty/TwentyRules.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace kavrin {

class GroupNumber;
class NewBestEffect;
class ScorePanel;
class TwentyBoardView;
class TwentyEffects;
class TwentyPanel;
class TwentyTutorial;

/// The screen of the twenty game.
class GUIGameTwenty : public BaseGUI, private TwentyListener {
public:
    enum class Button { Back = 1, Sound = 2, Leaderboard = 5, Ok = 6, Download = 7 };

    GUIGameTwenty();

    /// Opens on the tutorial the first time, and after that on the saved game or a new one.
    void showGui();
    void newGame();
    void update(float dt);

    /// There from the first show on.
    const TwentyRules& getRules() const { return *rules; }

private:
    void initGUI() override;
    void addButtons();
    void addScores();
    float addTimerBar();

    void newGame(const TwentySave& save);
    void doTutorial();
    void showStart();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void letGo();
    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void settle(Leave reason) override;

    void onRowEntered() override;
    void onTileLanded() override;
    void onMerged(PointGame cell, int points) override;
    void onMaxNumberRaised() override;
    void onThresholdReached(PointGame cell) override;
    void onTileCleared(PointGame cell) override;
    void onGameOver() override;
    /// Celebrates a new best.
    void showEffectLabel();
    void showNextNumber();
    void callbackEffectEndGame();
    void callbackEffectEndGame1() const;

    void updateScore();
    /// Stores the highest number reached, the moment it passes the best.
    void keepBestMaximum();
    void updateScoreSum();
    /// Ends the turn once the game is at rest.
    void saveGame();

    std::optional<TwentyRules> rules;
    bool newBestShown = false;
    /// A threshold reached under a `Hush` waits for its OK, given unseen and unheard.
    bool okOwed = false;

    SoundButton soundButton;
    Ref<GroupNumber> topBadge;
    Ref<ScorePanel> scorePanel;
    Ref<ScorePanel> bestPanel;
    Ref<GameImage> timerBar;
    Ref<TwentyBoardView> board;
    Ref<TwentyEffects> effects;
    Ref<TwentyPanel> panel;
    Ref<NewBestEffect> newBest;
    Ref<TwentyTutorial> tutorial;
};

} // namespace kavrin
