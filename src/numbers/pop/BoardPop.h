#pragma once

#include "numbers/pop/BoardDataPop.h"
#include "numbers/tiles/NumberBoard.h"

namespace kavrin {

class ArmatureNode;
class GUIPop;
class ObjectNumberPop;

enum class PopBoardState { Normal = 0, BombArmed = 1, BombFired = 2, GameOver = 3 };

/// The board of the pop game and its turn: a tapped group walks into the tapped cell, the board refills, and when no
/// move is left a bomb is armed or the game ends.
class BoardPop : public NumberBoard {
public:
    explicit BoardPop(GUIPop& owner);

    /// Resumes the saved game, if there is one.
    void newGame();
    /// Goes on with the game in memory after the screen was away.
    void continueGame();
    void saveGame() const;

    /// Makes the content as large as the used square.
    void updateBoardSize();
    /// Glides to a new scale and place.
    void fitTo(float duration, float fit, Vec2 place);

    void update(float dt) { updateBricks(dt); }
    /// A tap on that point of the board.
    void doTouchEnd(Vec2 point);
    /// Makes the next tap destroy a tile.
    void useBomb();
    /// Plays out at once whatever is left of the turn under way.
    void finishTurn();

    PopBoardState getState() const { return state; }
    /// Whether the board waits for a group to be tapped or a bomb to be armed.
    bool isReady() const { return state == PopBoardState::Normal && !nextStep; }
    const BoardDataPop& getData() const { return boardData; }

private:
    using TurnStep = void (BoardPop::*)();

    ObjectNumberPop& tileAt(PointGame cell) const { return *tiles[BoardDataPop::indexOf(cell)]; }
    void restoreGame();
    void clearStage();

    void pop(PointGame cell);
    void effectBomb(PointGame cell);
    void continueTurn(float wait, TurnStep step);
    void takeNextStep();
    void callbackAfterMove();
    void genNew();
    void callbackGenNew();

    void promptForBomb();
    void callbackNoMove();
    void loseGame();
    void callbackEffectEndGame();

    GUIPop& screen;
    BoardDataPop boardData;
    PopBoardState state = PopBoardState::GameOver;
    /// What the turn under way does next; none between turns.
    TurnStep nextStep = nullptr;
    /// How many tiles walk into the tapped cell.
    int popCount = 0;
    Vec2 restPlace;

    std::array<Ref<ObjectNumberPop>, BoardDataPop::kCellCount> tiles;
    Ref<ArmatureNode> bombEffect;
    /// A dark strip along the bottom edge, with the text on it.
    Ref<Node> noMovePrompt;
    Ref<GameText> noMoveText;
};

} // namespace kavrin
