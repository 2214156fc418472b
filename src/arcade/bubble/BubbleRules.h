#pragma once

#include "arcade/bubble/BubbleTurn.h"

namespace kavrin {

/// What a touch on a cell came to.
enum class BubbleTouch { Ignored = 0, Selected = 1, Deselected = 2, Refused = 3, Moved = 4 };

/// A bubble game: selection, moves, merges and score. A move is played out at once and in full, so the game can be
/// saved at any moment, however far the screen has got with showing it.
class BubbleRules {
public:
    static constexpr int kSmallestGroup = 4;
    /// A bubble that reaches this value is cashed in.
    static constexpr int kValueCap = 256;

    void newGame(BoardDataBubble::Level level);
    void loadGame(const BoardDataBubble::Cells& cells, std::span<const int> nextValues, int savedScore);

    /// Selects a bubble, lets it go, or moves the selected one to a free cell.
    BubbleTouch touch(PointGame cell);
    /// Only the last move can be taken back, and none in the tutorial or after the end.
    bool canUndo() const { return beforeMove && board.getLevel() == BoardDataBubble::Level::Normal && !isOver(); }
    void undo();

    const BoardDataBubble& getBoard() const { return board; }
    int getScore() const { return score; }
    std::optional<PointGame> getSelected() const { return selected; }
    /// Of the last move.
    const BubbleTurn& getTurn() const { return turn; }
    bool isOver() const { return board.checkEndGame(); }

private:
    struct Snapshot {
        BoardDataBubble::Cells cells;
        std::vector<int> nextValues;
        int score = 0;
    };

    BubbleTouch select(PointGame cell);
    BubbleTouch moveTo(PointGame target);
    bool checkGenNextBall(PointGame target) const;
    void playOut(PointGame target);
    void resolve(std::vector<PointGame> checkList);
    bool cashIn(std::span<const PointGame> checkList);
    BubbleMerge mergeAround(std::span<const PointGame> checkList);
    void refillIfEmpty();

    BoardDataBubble board;
    int score = 0;
    std::optional<PointGame> selected;
    BubbleTurn turn;
    std::optional<Snapshot> beforeMove;
};

} // namespace kavrin
