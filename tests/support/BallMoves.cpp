/*
 * Picks a move for a simulated player and carries it out by taps. findBallMove tries every ball
 * against every cell that isn't solid, keeps the targets that a path search can reach, and ranks
 * them with runAfter; tapMove then taps the chosen cells through the screen's grid.
 */
#include "support/BallMoves.h"

using namespace kavrin;

namespace {

// Counts as if the ball had already moved: the target counts as 1 without being read, and the cell
// it left breaks a run. With from equal to to, it gives the run that the ball is in now.
int runAfter(const BoardData& board, BallMove move) {
    int longest = 0;
    for (const PointGame step : {PointGame{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        int run = 1;
        for (const PointGame outward : {step, PointGame{} - step})
            for (PointGame cell = move.to + outward;
                 board.contains(cell) && cell != move.from && board.codeAt(cell) == board.codeAt(move.from);
                 cell = cell + outward)
                ++run;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

std::optional<BallMove> findBallMove(const BoardData& board, bool longest) {
    std::optional<BallMove> chosen;
    int chosenWorth = 0;
    PathSearch ways;
    const auto targets = board.findCells([](int code) { return !isSolidCode(code); });
    for (const PlacedCode& ball : board.findCells(isBallCode)) {
        ways.run(ball.cell, board.getSize(), board.getSize(),
                 [&](PointGame cell) { return !isSolidCode(board.codeAt(cell)); });
        // Among equal moves, one that takes no ball out of a run.
        const int leaves = runAfter(board, {ball.cell, ball.cell});
        for (const PlacedCode& target : targets) {
            const BallMove move{ball.cell, target.cell};
            // Doubling puts the new run ahead of the old one: a run of 5 made with a lone ball is
            // worth 10 - 1 = 9, and with a ball out of a run of 3, 10 - 3 = 7. On a tie the first
            // move found stays.
            const int worth = (longest ? 1 : -1) * (2 * runAfter(board, move) - leaves);
            if (ways.distanceTo(move.to) > 0 && (!chosen || worth > chosenWorth)) {
                chosen = move;
                chosenWorth = worth;
            }
        }
    }
    return chosen;
}

void tapCell(Player& player, const BallScreen& screen, PointGame cell) {
    player.tap(screen.getView().getGrid().centreOf(cell));
}

void tapMove(Player& player, const BallScreen& screen, BallMove move) {
    if (screen.getView().ballAt(move.from).getState() != BallState::Selected)
        tapCell(player, screen, move.from);
    tapCell(player, screen, move.to);
}
