#pragma once

#include "ballgame/board/BoardDataChallenge.h"
#include "ballgame/screens/BallScreen.h"

namespace kavrin {

class BrickGauge;
class BrickTutorial;
class SkinnedBoardView;

/// Block mode: bricks fall among the balls, and a removal of six or more breaks the one nearest to the move.
class GUIChallenge : public BallScreen {
public:
    enum class Button { Trophy = 6, NewGame = 9 };

    GUIChallenge();

    /// Ends the tutorial too, unless the screen stays.
    void settle(Leave reason) override;

private:
    void initGUI() override;
    BaseButton& addButtons();

    int dealBoard() override;

    void touchCell(PointGame cell) override;
    void onButtonRelease(int id, const Touch& touch) override;
    void abandonGame() override;

    void onMoveRefused() override;
    void onLinesFound(std::span<const PlacedCode> eaten) override;
    void showBreak(PointGame brick, std::span<const PlacedCode> eaten);
    void onTurnSettled() override { updateNumChallenge(); }
    void onBoardFull() override;
    void updateNumChallenge();

    void savePreference() override;

    BoardDataChallenge board;
    Ref<SkinnedBoardView> view;
    Ref<BrickGauge> gauge;
    Ref<BrickTutorial> tutorial;
};

} // namespace kavrin
