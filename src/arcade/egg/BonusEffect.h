#pragma once

#include "arcade/egg/Egg.h"
#include "arcade/egg/EggGeometry.h"

namespace kavrin {

/// The bonus in force. Its badge circles beside the cannon, and blinks as the time runs out.
class BonusEffect {
public:
    void setIdBonus(EggBonus bonus);
    void act(float dt);

    /// None while no bonus is in force.
    std::optional<EggBonus> getKind() const { return kind; }
    int getMul() const;

    bool isLit() const { return lit; }
    Vec2 getPlace(const EggGeometry& geometry) const;

private:
    std::optional<EggBonus> kind;
    float time = 0;
    float timeBlink = 0;
    bool lit = true;
};

} // namespace kavrin
