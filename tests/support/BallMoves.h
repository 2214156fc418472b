#pragma once

#include "ballgame/screens/BallScreen.h"
#include "support/Player.h"

/// A ball's cell and the cell to move it to.
struct BallMove {
    kavrin::PointGame from;
    kavrin::PointGame to;
};

/// The move that makes the longest run of one colour, or the shortest; none when no ball can move.
std::optional<BallMove> findBallMove(const kavrin::BoardData& board, bool longest = true);

void tapCell(Player& player, const kavrin::BallScreen& screen, kavrin::PointGame cell);
/// Selects the ball unless it is selected, and taps the target. It does not wait for the turn.
void tapMove(Player& player, const kavrin::BallScreen& screen, BallMove move);
