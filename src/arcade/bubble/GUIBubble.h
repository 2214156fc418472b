#pragma once

#include "arcade/bubble/BubbleRules.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace kavrin {

class BubbleBoardView;
class BubbleEffects;
class BubbleTopBar;
class BubbleTutorial;

/// The screen of the bubble game: it hands touches to the rules, and then acts out the turn that they played.
class GUIBubble : public BaseGUI {
public:
    /// Only Back is shown.
    enum class Button { Back = 1, Sound = 2, Undo = 3, Download = 5 };

    void showGui();
    /// Starts the tutorial if it is due, else the saved game if there is one, else a fresh board.
    void newGame();

    const BubbleRules& getRules() const { return rules; }
    const BubbleBoardView& getBoardView() const { return *board; }
    const BubbleTutorial& getTutorial() const { return *tutorial; }
    /// False while a turn is being shown, and after the end.
    bool isInputEnabled() const { return inputEnabled; }

private:
    void initGUI() override;
    void addHiddenButtons(const BaseButton& back);

    void startTutorial();
    void endTutorial();
    /// Shows the game as the rules have it, and either takes touches again or ends it.
    void awaitMove();

    bool onTouchBegan(const Touch& touch) override;
    void touchCell(PointGame cell);
    void showSelection(std::optional<PointGame> previous);
    void refuseMove();
    void vibrate();
    void onButtonRelease(int id, const Touch& touch) override;
    void undo();
    void onBackKey() override;
    void settle(Leave reason) override;

    void doMoveBall();
    void makeBiggerBall();
    void callbackDelayBigger(PlacedBubble bubble);
    void callbackFinishMove();
    void checkEatPoint();
    void showMerge(const BubbleMerge& merge);
    void callbackEatPoint(const BubbleMerge& merge);
    void showCashIn(PlacedBubble bubble);
    void callbackAutoScore(PlacedBubble bubble);
    void endTurn();
    void goOnAfter(float seconds, std::function<void()> step);

    void updateScore(int value);
    static void storeBest(int best);
    /// The game in play, or that there is none.
    void storeGame() const;
    void saveGame() const;

    BubbleRules rules;
    /// The part of the rules' score that has been shown to be earned.
    int score = 0;
    std::size_t mergesShown = 0;
    bool inputEnabled = false;

    SoundButton soundButton;
    Ref<BubbleBoardView> board;
    Ref<BubbleTopBar> topBar;
    Ref<BubbleEffects> effects;
    Ref<BubbleTutorial> tutorial;
};

} // namespace kavrin
