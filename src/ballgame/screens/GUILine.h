#pragma once

#include "ballgame/screens/BallScreen.h"
#include "ballgame/screens/SkinButton.h"
#include "core/ScoreMode.h"

namespace kavrin {

class BallLookSliders;
class GrowthTimer;
class SkinnedBoardView;

/// The classic game, and the timed one in which the next balls grow by themselves when the player takes too long.
class GUILine : public BallScreen {
public:
    enum class Button { Skin = 4, Help = 5, Trophy = 6, Save = 7, Resize = 8, NewGame = 9 };

    GUILine();

    /// `Normal` or `Time`.
    void showGuiWithMode(ScoreMode newMode);
    void update(float dt);

private:
    void initGUI() override;
    BaseButton& addButtons();
    void arrangeButtons();
    void showSliders(bool shown);

    void onButtonRelease(int id, const Touch& touch) override;

    void onMoveRefused() override;
    void onLinesFound(std::span<const PlacedCode> eaten) override;
    void onTurnSettled() override;
    void onBoardFull() override;

    void saveOnLeave() override;

    bool isTimed() const { return mode == ScoreMode::Time; }

    ScoreMode mode = ScoreMode::Normal;
    BoardData board;
    Ref<SkinnedBoardView> view;
    Ref<GrowthTimer> timer;
    Ref<BallLookSliders> sliders;
    SkinButton skinButton;
};

} // namespace kavrin
