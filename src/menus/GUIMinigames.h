#pragma once

#include "menus/ColumnMenu.h"

namespace kavrin {

/// The menu's entries, by their button ids. The block puzzle, the egg shooter and the sibling app are not on offer.
enum class MiniGame { Block = 9, Twenty = 20, Egg = 21, Bubble = 22, Drop = 23, SiblingApp = 24, Pop = 25, Bomb = 26 };

/// The menu of the smaller games.
class GUIMinigames : public ColumnMenu {
public:
    /// The action of an entry, whether or not it has a button.
    void open(MiniGame entry);

private:
    void initGUI() override;
    void addEntry(MiniGame entry, std::string_view picture, std::string_view caption);

    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;

    void playTwenty();
    void playBubble();
    void playDrop();
    void playPop();
    void playBomb();
    void playBlock();
    void playEgg();
};

} // namespace kavrin
