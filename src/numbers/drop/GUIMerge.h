#pragma once

#include "numbers/tiles/NumberScreen.h"

namespace kavrin {

class GroupCenter;

/// The screen of the drop game: it keeps the score and the best, and hands touches and frames to the board.
class GUIMerge : public NumberScreen {
public:
    /// Opens on the saved game, if there is one.
    void showGUI();
    void newGame();
    void update(float dt);

    void addScore(int points);
    void resumeGame();
    void endGame() const;

    const GroupCenter& getBoard() const { return *board; }
    int getScore() const { return score; }

private:
    using BaseGUI::showGUI;

    /// Built but kept hidden in this edition.
    enum class HiddenButton { Leaderboard = 5, Spare = 6, Download = 7 };

    void initGUI() override;
    void addHiddenButtons();
    void addPanels();
    void addBoard();
    void showEffect();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void settle(Leave reason) override;

    void updateScoreSum();

    Ref<GroupCenter> board;
    int score = 0;
    int best = 0;
};

} // namespace kavrin
