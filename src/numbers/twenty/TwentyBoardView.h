#pragma once

#include "numbers/twenty/Number.h"
#include "numbers/twenty/TwentyRules.h"
#include "ui/NodePool.h"
#include "ui/effects/CoinShower.h"

namespace kavrin {

/// Draws the board of a twenty game and its tiles, in the screen's coordinates.
class TwentyBoardView : public Node {
public:
    explicit TwentyBoardView(const TwentyRules& shownGame);

    /// Ends what is left of the last game and pops the tiles in.
    void effectNewGame();
    /// Brings every tile in line with the game.
    void refresh();
    /// Keeps running effects with their tiles, which a new row has pushed one up.
    void shiftForNewRow();

    void effectEat(PointGame cell);
    void effectEndGame();
    /// Empties the board, with a coin thrown from every cell.
    void burstIntoCoins();
    void updateCoins(float dt) { coins.update(dt); }

private:
    Number& tileOf(PointGame cell) const;
    void showFreeTile(const FreeTile& free);
    void updateBg();
    void effectImage(PointGame cell);

    const TwentyRules& rules;
    const TwentyStack& stack;
    Ref<Sprite> boardPicture;
    Ref<Node> tileLayer;
    /// Row by row from the floor up, which unlike the stack's numbering holds when rows come and go at the top.
    std::array<Ref<Number>, TwentyStack::kCellCount> grid;
    NodePool<Number> freeTiles;
    CoinShower coins;
};

} // namespace kavrin
