#include "core/Navigation.h"

#include "app/Screens.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

namespace kavrin::Navigation {

void showLobby() {
    GUIManager::getInstance().removeAllGui();
}

void showMiniGames() {
    GUIManager::getInstance().removeAllGui();
}

void showModePanel() {
    GUIManager::getInstance().removeAllGui();
}

void restartVisibleGame() {
    Screens::restartVisible();
}

bool isLevelScreenVisible() {
    return false;
}

void showNotice(const std::string& text) {
    gui<GUIDialog>().showGUI(text, {}, true);
}

void topListChanged() {}

void ownEntryChanged() {}

} // namespace kavrin::Navigation
