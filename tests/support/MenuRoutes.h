#pragma once

#include "menus/GUIMinigames.h"
#include "menus/ModeUnlocks.h"
#include "support/Player.h"

// The ways through the menus, by touches. Each starts at a launch or on any menu, and throws if it cannot arrive.

/// One who has launched often enough to have every mode unlocked.
PlayerOptions regularPlayer(engine::Size window = PlayerOptions().window);

/// Ends with the lobby's buttons at rest.
void goToLobby(Player& player);
/// Presses a mode's button in the lobby, which opens its panel or the battle. For a mode that is still locked, the
/// app is first launched again as if for the fifth time.
void chooseMode(Player& player, kavrin::LobbyMode mode);
/// Goes on through the panel's Play button, if the mode has a panel.
void playMode(Player& player, kavrin::LobbyMode mode);

void goToMiniGames(Player& player);
/// An entry without a visible button is opened by its action.
void playMiniGame(Player& player, kavrin::MiniGame entry);
