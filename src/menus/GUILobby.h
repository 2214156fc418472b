#pragma once

#include "menus/ColumnMenu.h"
#include "menus/ModeUnlocks.h"

namespace kavrin {

class GameText;

/// The hub: the unlocked line ball modes, the battle, and the ways to the settings and the mini-games. Besides the ids
/// below, each `LobbyMode` is a button.
class GUILobby : public ColumnMenu {
public:
    enum class Button { Quit = kBackId, Sound = kSoundId, Settings = 7, MiniGames = 19 };

    void showGUI(Node* parentNode, bool dim) override;
    /// Puts the title into the present language.
    void updateLocalize();

private:
    void initGUI() override;
    void addModeButtons();
    void mentionOldEdition();

    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void openMode(LobbyMode mode);
    void openSettings();
    void openBattle();

    Ref<GameText> title;
    /// The settings had never been opened when this run's lobby was built.
    bool advertiseSettings = false;
};

} // namespace kavrin
