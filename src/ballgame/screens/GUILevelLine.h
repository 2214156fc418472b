#pragma once

#include "ballgame/board/ExtraBoardData.h"
#include "ballgame/screens/BallScreen.h"
#include "ballgame/screens/SkinButton.h"

namespace kavrin {

class LevelCells;
class LevelPanel;
class SkinnedBoardView;

/// A run through the sixty levels, each with its own board, target and time limit.
class GUILevelLine : public BallScreen {
public:
    enum class Button { Skin = 4, NewGame = 9 };

    GUILevelLine();

    /// Runs the level's clock.
    void update(float dt);

private:
    void initGUI() override;
    BaseButton& addButtons();

    int dealBoard() override;
    void updateBrick();
    void onGameStarted() override { savePreference(); }

    void touchCell(PointGame cell) override;
    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void abandonGame() override;

    void onLinesFound(std::span<const PlacedCode> eaten) override;
    void onBallsEaten(std::span<const PlacedCode> eaten) override;
    int eatScore(int balls) const override;
    void updateScore(int value) override;
    void completeLevel();
    void showNextLevel();
    void onBoardFull() override { doEndGame(); }
    void doEndGame();

    void savePreference() override;
    void saveOnLeave() override;

    ExtraBoardData board;
    /// The strip that carries the scores; the board is the square below it.
    Rect strip;
    Ref<LevelPanel> panel;
    Ref<LevelCells> cellBackgrounds;
    Ref<SkinnedBoardView> view;
    SkinButton skinButton;
};

} // namespace kavrin
