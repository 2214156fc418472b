#pragma once

#include "core/PointGame.h"
#include "support/Player.h"

// The bomb finder by touches. A cell is (row, column).

/// Goes there through the menus, and waits for the opening zoom to end.
void openBombFinder(Player& player);
/// Through the level menu and its question, if it asks one. Returns as the new game opens.
void startBombLevel(Player& player, int level);

/// The closed cells with a bomb, or those without, row by row.
std::vector<kavrin::PointGame> findBombCells(bool withBomb);

void tapBombCell(Player& player, kavrin::PointGame cell);
/// Long enough to flag it.
void holdBombCell(Player& player, kavrin::PointGame cell);
