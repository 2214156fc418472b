#pragma once

#include "ballgame/board/ExtraBoardData.h"
#include "ballgame/screens/BallScreen.h"

namespace kavrin {

/// The large board: eleven by eleven cells in the old look, lines of six and four next balls.
class GUIExtraLine : public BallScreen {
public:
    enum class Button { Trophy = 6, NewGame = 7 };

    GUIExtraLine();

private:
    void initGUI() override;
    void addButtons(const BaseButton& back);

    void onButtonRelease(int id, const Touch& touch) override;

    int eatScore(int balls) const override;
    void playEatSound(int balls) const override;
    void showPoints(PointsText& text, int points, std::span<const PlacedCode> eaten) override;

    ExtraBoardData board;
};

} // namespace kavrin
