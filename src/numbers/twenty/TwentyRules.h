#pragma once

#include "numbers/twenty/TwentyListener.h"
#include "numbers/twenty/TwentySave.h"

#include <span>

namespace kavrin {

enum class TwentyPhase { Playing = 0, GameOver = 1, Tutorial = 4, NewNumber = 5 };

/// The twenty game: rows rise from below, the player drags tiles onto equal ones, and whatever loses its support falls.
class TwentyRules {
public:
    TwentyRules(const TwentyGeometry& geometry, TwentyListener& observer) : stack(geometry), listener(&observer) {}

    void newGame();
    void newGame(const TwentySave& save);
    /// Stops the clock and the touches until the next game, and hands the stack to the tutorial.
    TwentyStack& startTutorial();

    /// One frame. Tiles move by a fixed step; only the countdown goes by `dt`.
    void update(float dt);

    // Touches, which count only while playing.

    /// Catches a falling tile or lifts one out of the stack. With a tile in hand already, lets go of that instead.
    void pickUp(Vec2 point);
    void dragTo(Vec2 point);
    void release();

    /// Ends the pause at a threshold: the low tiles go, for a bonus.
    void showNextNumber();

    /// The game as it will stand once every tile has come to rest; none if it is over by then.
    std::optional<TwentySave> toSave() const;

    TwentyPhase getPhase() const { return phase; }
    /// Nothing is held or falls, and play goes on.
    bool isAtRest() const { return phase == TwentyPhase::Playing && !held && freeTiles.empty(); }
    const TwentyStack& getStack() const { return stack; }
    const std::optional<FreeTile>& getHeldTile() const { return held; }
    std::span<const FreeTile> getFallingTiles() const { return freeTiles; }
    int getScore() const { return score; }
    int getMaxNumber() const { return maxNumber; }
    /// How many thresholds have been reached. Values up to this one are out of the game.
    int getClearCount() const;
    /// The share of the wait for the next row that is left.
    float getTimeLeft() const { return rowCountdown > 0 ? rowCountdown / rowInterval : 0; }

private:
    bool isMoving() const { return phase == TwentyPhase::Playing || phase == TwentyPhase::NewNumber; }
    void comeToRest();

    void genRow();
    void fillRow(int row, int lowest, int count);
    void checkGenRow();
    bool raiseStack();

    void checkEat();
    void dropHeldTile();
    void doEat(PointGame target);
    void endGame();

    void checkListFall();
    bool checkListFall1();
    void makelistFall(PointGame lowest);
    void doFall();
    bool landLowestTile();
    void climbOut(FreeTile& tile) const;
    bool hasArrived(const FreeTile& tile) const;
    void land(const FreeTile& tile);
    void landOnTop(int column, int value);
    void settle(PointGame cell, int value);

    TwentyStack stack;
    TwentyListener* listener;
    TwentyPhase phase = TwentyPhase::GameOver;
    std::optional<FreeTile> held;
    /// Those that fall.
    std::vector<FreeTile> freeTiles;
    int maxNumber = TwentySave::kFirstMaxNumber;
    int score = 0;
    float rowInterval = TwentySave::kFirstRowInterval;
    float rowCountdown = 0;
};

} // namespace kavrin
