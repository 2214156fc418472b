#pragma once

#include <string>

/// The few calls that go up to screens which the caller may not name. They are defined in app/.
namespace kavrin::Navigation {

/// Each of these three closes every screen first.
void showLobby();
void showMiniGames();
/// On the mode that the panel showed last.
void showModePanel();

/// The dialog for the player's name, over whatever is showing.
void showNameEntry();

/// Starts a new game on the first game screen that is built and visible.
void restartVisibleGame();
bool isLevelScreenVisible();

/// The message dialog with only an OK button.
void showNotice(const std::string& text);

/// Refresh the mode panel, if it is built and visible, after a reply of the score server; the own entry also after the
/// player has typed a name.
void topListChanged();
void ownEntryChanged();

} // namespace kavrin::Navigation
