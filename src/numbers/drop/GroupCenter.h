#pragma once

#include "numbers/drop/DropRules.h"
#include "numbers/tiles/NumberBoard.h"

namespace kavrin {

class DropColumns;
class GUIMerge;
class ObjectNumber;

enum class DropBusyState { Idle = 0, NumberArriving = 1, GameOver = 2 };

/// The board of the drop game: it plays out `DropRules` with tiles, from a number's arrival over its column to the end
/// of the chain it sets off.
class GroupCenter : public NumberBoard {
public:
    explicit GroupCenter(GUIMerge& owner);

    /// Starts the tutorial, the saved game or an empty board. True when it is the saved game.
    bool newGame();
    void saveGame() const;
    /// Plays out at once whatever is left of the chain under way, and brings the next number.
    void finishTurn();
    /// Lets the number sink again after a celebration.
    void resumeGame() { paused = false; }

    void update(float dt);
    /// A finger is on that point of the board: the number moves over its column.
    void doMoveBall(Vec2 point);
    /// The finger lifts there: the number drops.
    void doDropBall(Vec2 point);

    const DropRules& getRules() const { return rules; }
    const ObjectNumber& getCurrent() const { return *current; }
    /// Whether a number is in play and can be dropped.
    bool isReady() const;
    /// The only column that takes a drop while the tutorial runs.
    std::optional<int> getHintedColumn() const;

private:
    void addPreview();
    ObjectNumber& tileAt(PointGame cell) const { return *cells[DropRules::indexOf(cell)]; }
    void showCells(bool growIn);

    void genBall();
    void bringNextNumber();
    void callbackGenBall() { state = DropBusyState::Idle; }
    void sink();
    void land(PointGame cell, float slideTime);

    void checkEatAfterFall();
    void showCheck(const DropRules::Check& check);
    void callbackEat();

    /// The cell that the number would land in; a full column ends the game instead.
    std::optional<PointGame> checkEndGame(int overColumn);
    void callbackEffectEndGame();

    void doTutorial();
    bool advanceTutorial();

    GUIMerge& screen;
    DropRules rules;
    DropBusyState state = DropBusyState::Idle;
    /// Of the last drop, and so where the next number arrives.
    int column = 0;
    /// Merges since the last drop.
    int chainCount = 0;
    bool paused = false;
    bool tutorial = false;
    std::size_t tutorialStep = 0;

    std::array<Ref<ObjectNumber>, DropRules::kCellCount> cells;
    Ref<DropColumns> columns;
    /// The falling number; hidden when none is in play.
    Ref<ObjectNumber> current;
    Ref<ObjectNumber> preview;
    Ref<Sprite> hand;
};

} // namespace kavrin
