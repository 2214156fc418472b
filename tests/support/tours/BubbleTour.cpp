/*
 * Plays the bubble game by trying every reachable move on a copy of the board and tapping the one
 * that gains most. A step first waits for the screen to take input, since taps before that would
 * be lost on it, and a cell wanted by the tutorial goes before the search. The start and the end
 * of a move are separate taps.
 */
#include "arcade/bubble/BubbleBoardView.h"
#include "arcade/bubble/BubbleTutorial.h"
#include "arcade/bubble/GUIBubble.h"
#include "core/IntList.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

using namespace kavrin;

namespace {

struct Move {
    PointGame from;
    PointGame to;
};

int groupSizeAt(const BoardDataBubble& board, PointGame cell) {
    return static_cast<int>(board.findGroups({&cell, 1}).front().cells.size());
}

/// The move that adds the most to the group that its bubble is in.
std::optional<Move> bestMove(BoardDataBubble board) {
    // `board` is a copy, so moves are tried in place and undone, not copied for each trial.
    std::optional<Move> best;
    // Lower than any real gain: a group has at least 1 cell after the move and at most
    // `kCellCount` before it, so the first reachable move is taken.
    int bestGain = -BoardDataBubble::kCellCount;
    for (int start = 0; start < BoardDataBubble::kCellCount; ++start) {
        const PointGame from = BoardDataBubble::cellOf(start);
        const int value = board.at(from);
        if (value == 0)
            continue;
        const int sizeBefore = groupSizeAt(board, from);
        // The start is given to the board here because `setWay` takes only the destination. The
        // bubble is then lifted, so that it does not count at its old cell.
        board.updatePoint(from);
        board.updateValue(from, 0);
        for (int end = 0; end < BoardDataBubble::kCellCount; ++end) {
            const PointGame to = BoardDataBubble::cellOf(end);
            if (board.setWay(to).empty())
                continue;
            board.updateValue(to, value);
            // Counting the new group twice and the old one once favours bubbles from small groups.
            // Reaching a group of 4 gains 8 - 1 = 7 for a lone bubble, but 8 - 3 = 5 for one out
            // of a group of 3.
            if (const int gain = 2 * groupSizeAt(board, to) - sizeBefore; gain > bestGain) {
                best = {from, to};
                bestGain = gain;
            }
            board.updateValue(to, 0);
        }
        board.updateValue(from, value);
    }
    return best;
}

void makeMove(Player& player) {
    const GUIBubble& screen = gui<GUIBubble>();
    if (!player.waitUntil([&] { return screen.isInputEnabled(); }, 1))
        return;
    const auto tap = [&](PointGame cell) { player.tap(screen.getBoardView().centreOf(cell)); };
    if (const auto wanted = screen.getTutorial().getWantedCell()) {
        tap(*wanted);
    } else if (const auto move = bestMove(screen.getRules().getBoard())) {
        // A bubble that is already selected needs only the tap on its destination.
        if (screen.getRules().getSelected() != move->from)
            tap(move->from);
        tap(move->to);
    }
}

} // namespace

Tour bubbleTour() {
    return {"bubble", [](Player& player) { playMiniGame(player, MiniGame::Bubble); },
            []() -> BaseGUI& { return gui<GUIBubble>(); }, makeMove,
            [] { return joinInts(gui<GUIBubble>().getRules().getBoard().getCells()); }};
}
