/*
 * Takes a player from whatever menu is showing to a chosen mode or mini-game, mostly by the
 * touches a person would make. The routes build on each other: `playMode` uses `chooseMode`, which
 * uses `goToLobby`, and `playMiniGame` uses `goToMiniGames` in the same way.
 */
#include "support/MenuRoutes.h"

#include "core/Keys.h"
#include "menus/GUILanguage.h"
#include "menus/GUILoadingGame.h"
#include "menus/GUILobby.h"

#include <stdexcept>

using namespace kavrin;

namespace {

constexpr float kSlideInTime = 1.2f;
constexpr int kLaunchesToUnlockAll = 5;

bool showsButton(const BaseGUI& screen, ButtonId id) {
    const BaseButton* button = screen.getButton(id);
    return button && button->getVisible();
}

} // namespace

PlayerOptions regularPlayer(Size window) {
    return {.window = window, .prepare = [] { store(keys::countPlayAllTime, kLaunchesToUnlockAll); }};
}

void goToLobby(Player& player) {
    // The language screen is left by its OK button. The loading screen moves on by itself, and
    // elsewhere a single Back has to lead to the lobby.
    if (player.isOnTop<GUILanguage>())
        player.tapButton(GUILanguage::kOkId);
    else if (!player.isOnTop<GUILoadingGame>() && !player.isOnTop<GUILobby>())
        player.pressBack();
    if (!player.waitForScreen<GUILobby>(5))
        throw std::runtime_error("the lobby does not open");
    player.wait(kSlideInTime);
}

void chooseMode(Player& player, LobbyMode mode) {
    goToLobby(player);
    if (!showsButton(gui<GUILobby>(), mode)) {
        // Storing 4 makes the coming launch count as the fifth. The restart ends the current run,
        // so the lobby has to be reached anew.
        player.restart([] { store(keys::countPlayAllTime, kLaunchesToUnlockAll - 1); });
        goToLobby(player);
    }
    player.tapButton(mode);
}

void playMode(Player& player, LobbyMode mode) {
    chooseMode(player, mode);
    if (mode != LobbyMode::Battle)
        player.tapPicture("btnPlay.png");
}

void goToMiniGames(Player& player) {
    if (!player.isOnTop<GUIMinigames>()) {
        goToLobby(player);
        player.tapButton(GUILobby::Button::MiniGames);
    }
    player.wait(kSlideInTime);
}

void playMiniGame(Player& player, MiniGame entry) {
    goToMiniGames(player);
    if (showsButton(gui<GUIMinigames>(), entry)) {
        player.tapButton(entry);
    } else {
        gui<GUIMinigames>().open(entry);
        // Gives the opened entry one frame, as no tap has run any.
        player.step();
    }
}
