#pragma once

#include "arcade/bomb/BombText.h"
#include "core/BombLevel.h"
#include "engine/scene/NineSlice.h"
#include "ui/BaseGUI.h"

namespace kavrin {

/// The bomb finder's level menu, which drops in over the board.
class GUIMenuBomb : public BaseGUI {
public:
    enum class Button { Close = 1, NewGame = 3, Easy = 4, Medium = 5, Hard = 6, Expert = 7 };

    void showGUI();

private:
    using BaseGUI::showGUI;

    void initGUI() override;
    void addLevelButton(int level, Vec2 gridCentre);
    void updateCurrentLevel(int level);

    void onButtonRelease(int id, const Touch& touch) override;
    void askForNewGame();
    void okNewGameBomb1();
    void close();

    Ref<NineSlice> panel;
    std::array<Ref<BombText>, kBombLevels.size()> levelTexts;
    /// The level that the New Game button will start.
    int selectedLevel = 0;
};

} // namespace kavrin
