#pragma once

#include "arcade/block/BlockBoard.h"
#include "support/Player.h"

// Where fingers go in the block puzzle, and its two drags.

engine::Vec2 traySlotPlace(int slot);
/// Where the finger holds the slot's piece over that cell.
engine::Vec2 fingerPlaceFor(int slot, kavrin::PointGame anchor);

void dragPiece(Player& player, int slot, kavrin::PointGame anchor);
void dragBomb(Player& player, kavrin::PointGame target);
