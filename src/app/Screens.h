#pragma once

/// The lists that name every screen.
namespace kavrin::Screens {

/// Gives the screen manager its one instance of each.
void createAll();

/// The frame chain: updates each game screen that is built and visible.
void updateVisible(float dt);

/// Starts a new game on the first game screen that is built and visible.
void restartVisible();

} // namespace kavrin::Screens
