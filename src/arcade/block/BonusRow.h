#pragma once

#include "arcade/block/BlockRules.h"
#include "arcade/block/BonusCounter.h"

namespace kavrin {

/// The block puzzle's three counters: exchanges, X3 time and bombs.
class BonusRow : public Node {
public:
    explicit BonusRow(const BlockRules& blockRules);

    float getHeight() const { return bomb->getHeight(); }
    void layOutAround(Vec2 centre);
    /// Of X3, bomb or exchange.
    const Ref<BonusCounter>& getCounter(CellBonus kind) const;

    // Each of these shows the stock, and dims the picture if there is none.
    void updateBomb();
    void updateExchange();
    void updateX3();
    void updateAll();

    /// Follows the running X3 time.
    void showX3Time();
    /// Lights the X3 counter ahead of its next update.
    void showX3Glow() { x3Glow->setVisible(true); }
    void stopPulses();

private:
    const BlockRules& rules;
    Ref<BonusCounter> exchange;
    Ref<BonusCounter> x3;
    Ref<BonusCounter> bomb;
    Ref<Node> x3Glow;
};

} // namespace kavrin
