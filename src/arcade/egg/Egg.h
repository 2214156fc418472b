#pragma once

#include <optional>

namespace kavrin {

/// What a badge gives to the player who eats its ball.
enum class EggBonus { Double = 0, Triple = 1, Quadruple = 2, Quintuple = 3, PushBack = 4 };

/// One ball of the egg shooter as the rules know it: in a cell of the field, in the cannon or beside it.
struct Egg {
    int color = 0;
    /// A hidden ball is an empty cell.
    bool visible = true;
    /// Outlasts a fall, and comes back with the cell's next ball.
    std::optional<EggBonus> badge{};
    /// For how many more seconds this is the dinosaur ball.
    float wobbleTime = 0;

    bool isVibrate() const { return wobbleTime > 0; }

    void hide() {
        visible = false;
        wobbleTime = 0;
    }

    /// Shows as the other ball does. A badge that is here already gives way only to another.
    void takeOver(const Egg& other) {
        color = other.color;
        visible = true;
        if (other.badge)
            badge = other.badge;
    }
};

} // namespace kavrin
