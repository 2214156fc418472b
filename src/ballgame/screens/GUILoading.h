#pragma once

#include "ballgame/screens/BallScreen.h"

namespace kavrin {

/// The classic game in its old look. It plays on the classic screen's saved game and slots.
class GUILoading : public BallScreen {
public:
    enum class Button { Save = 7, NewGame = 8, Look = 9 };

    GUILoading();

private:
    void initGUI() override;
    BaseButton& addButtons();

    void onButtonRelease(int id, const Touch& touch) override;
    void saveOnLeave() override;
    void switchToClassicLook();

    void showPoints(PointsText& text, int points, std::span<const PlacedCode> eaten) override;

    BoardData board;
};

} // namespace kavrin
