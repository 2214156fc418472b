#pragma once

#include "engine/scene/Node.h"
#include "numbers/twenty/TwentySave.h"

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
    };

    void carry(Move move, Vec2 grip);
    void putDown();

    std::function<void()> okTutorial;
    TwentyStack* stack = nullptr;
    std::optional<Move> underWay;
    Ref<Number> tile;
    Ref<GameImage> hand;
    Ref<LabelBM> text;
};

} // namespace kavrin
