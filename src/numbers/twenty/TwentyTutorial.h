#pragma once

#include "engine/scene/Node.h"
#include "numbers/twenty/TwentySave.h"

#include <array>
#include <functional>

namespace kavrin {

class GameImage;
class LabelBM;
class Number;

/// The demonstration before the first twenty game: a hand makes three moves on a fixed board.
class TwentyTutorial : public Node {
public:
    /// `ready` is called when the player has answered the closing question.
    TwentyTutorial(const TwentyGeometry& geometry, std::function<void()> ready);

    static TwentySave getBoard();

    /// Plays on a stack that holds `getBoard`.
    void doTutorial(TwentyStack& demoStack);
    /// Stops at once; a tile under way arrives first.
    void stop();
    /// A tile under way arrives at once, and the demonstration goes on.
    void finishCarry() { putDown(); }

private:
    struct Move {
        PointGame from;
        PointGame to;
        /// Where the hand holds the tile as it lifts it.
        Vec2 grip;
    };
    static const std::array<Move, 3> kMoves;

    /// Every box that a tile or the hand covers while the demonstration plays.
    std::vector<Rect> getFootprint() const;
    void placeText();
    void carry(Move move);
    void putDown();

    std::function<void()> okTutorial;
    TwentyStack* stack = nullptr;
    std::optional<Move> underWay;
    Ref<Number> tile;
    Ref<GameImage> hand;
    Ref<LabelBM> text;
};

} // namespace kavrin
