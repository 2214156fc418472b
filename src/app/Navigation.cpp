/*
 * Switches screens and passes news to them through the GUIManager, behind plain functions. The
 * lobby and the mini games are shown after everything else is removed, and the mode panel is
 * opened the same way by its own showTop. The name entry and the notice open without removing what
 * is there.
 */
#include "core/Navigation.h"

#include "app/Screens.h"
#include "ballgame/screens/GUILevelLine.h"
#include "menus/GUIChangeName.h"
#include "menus/GUILobby.h"
#include "menus/GUIMinigames.h"
#include "menus/GUITop.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

namespace kavrin::Navigation {

void showLobby() {
    GUIManager::getInstance().removeAllGui();
    GUIManager::getInstance().showGui(gui<GUILobby>());
}

void showMiniGames() {
    GUIManager::getInstance().removeAllGui();
    GUIManager::getInstance().showGui(gui<GUIMinigames>());
}

void showModePanel() {
    GUIManager::getInstance().removeAllGui();
    gui<GUITop>().showTop();
}

void showNameEntry() {
    GUIManager::getInstance().showGui(gui<GUIChangeName>());
}

void restartVisibleGame() {
    Screens::restartVisible();
}

bool isLevelScreenVisible() {
    return visibleGui<GUILevelLine>() != nullptr;
}

void showNotice(const std::string& text) {
    gui<GUIDialog>().showGUI(text, {}, true);
}

// Without a visible panel the news is dropped here, with nothing kept for later.
void topListChanged() {
    if (auto* panel = visibleGui<GUITop>())
        panel->reloadTopData();
}

void ownEntryChanged() {
    if (auto* panel = visibleGui<GUITop>())
        panel->reloadMyData();
}

} // namespace kavrin::Navigation
