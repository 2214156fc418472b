#pragma once

#include "arcade/egg/Egg.h"
#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// Shows one ball of the egg shooter, with its badge and its wobble. Its position is its bottom left corner.
class Ball : public Node {
public:
    explicit Ball(float side);

    /// Cheap when nothing has changed.
    void show(const Egg& egg);

protected:
    void onExit() override { stopVibrate(); }

private:
    void setId(int color);
    void setIdBonus(std::optional<EggBonus> bonus);
    void runActionVibrate();
    void stopVibrate();

    /// Wobbles on its own, so that the node keeps its place.
    Ref<Sprite> body;
    Ref<Sprite> imgBonus;
    std::optional<int> id;
    std::optional<EggBonus> idBonus;
    bool isVibrate = false;
};

} // namespace kavrin
