#pragma once

#include "arcade/block/BlockBonus.h"
#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class GameText;

/// One cell of the block puzzle's board: its block, and the bonus that lies on it.
class Cell : public Node {
public:
    /// All cells share the shading that greys them, so that they stay in one batch.
    explicit Cell(Ref<const Shading> greyShading);

    /// Shows the block of a board value.
    void setBg(int value);
    /// Both at once, cutting short a shrinking or a fading.
    void setLook(float side, int opacity);
    void shrinkTo(float side);
    void fadeAway();

    /// A bonus pops in, and none makes the icon shrink away.
    void setBonus(BlockBonus bonus);
    /// Shows what a drop has left of the bonus.
    void decreaseBonus(BlockBonus aged);

    void doVibrate(bool on);
    void doVibrateNTime(int times);

    /// Turns grey after the wait.
    void endGame(float wait);
    void newGame();

private:
    void onExit() override;

    Ref<Sprite> base;
    Ref<Sprite> icon;
    Ref<GameText> lifetimeText;
    Ref<const Shading> grey;
    CellBonus kind = CellBonus::None;
    bool wobbling = false;
    bool ended = false;
};

} // namespace kavrin
