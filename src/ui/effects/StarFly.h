#pragma once

#include "ui/effects/StarShower.h"

namespace kavrin {

/// A long shower of blinking sparks that rise through an area.
class StarFly : public StarShower {
public:
    StarFly(float spreadX, float spreadY);

    void startEffect();

private:
    void effectStar(Sprite& spark) override;
};

} // namespace kavrin
