/*
 * Ages one bonus at a time: setIdBonus starts the clock afresh, and act drops the bonus when its
 * life is over.
 */
#include "arcade/egg/BonusEffect.h"

namespace kavrin {

namespace {

constexpr float kMultiplierLife = 17;
constexpr float kPushBackLife = 5;
constexpr float kWarningTime = 5;
constexpr float kBlinkTime = 0.1f;
constexpr float kOrbitTime = 4;

} // namespace

void BonusEffect::setIdBonus(EggBonus bonus) {
    *this = {};
    kind = bonus;
}

void BonusEffect::act(float dt) {
    if (!kind)
        return;
    time += dt;
    // PushBack lives only as long as the warning, so it blinks from the start; a multiplier blinks
    // after 12 of its 17 seconds.
    const float timeLeft = (kind == EggBonus::PushBack ? kPushBackLife : kMultiplierLife) - time;
    if (timeLeft < 0) {
        kind.reset();
    } else if (timeLeft < kWarningTime) {
        timeBlink += dt;
        if (timeBlink > kBlinkTime) {
            timeBlink = 0;
            lit = !lit;
        }
    }
}

int BonusEffect::getMul() const {
    // Triple is 1, giving 1 + 2 = 3.
    return kind && kind != EggBonus::PushBack ? static_cast<int>(*kind) + 2 : 1;
}

Vec2 BonusEffect::getPlace(const EggGeometry& geometry) const {
    const float turn = 2 * EggGeometry::kHalfTurn * time / kOrbitTime;
    const Vec2 centre{geometry.rightWall, 0.2f * geometry.view.height};
    return centre + Vec2{std::cos(turn), std::sin(turn)} * (0.12f * geometry.view.width);
}

} // namespace kavrin
