/*
 * Throws the digit sprites away and builds them anew at each change, then takes the size of the
 * finished row as its own, so that others can align it.
 */
#include "ballgame/sprites/ScoreGroup.h"

#include "core/GameUtility.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

namespace kavrin {

ScoreGroup::ScoreGroup(int value, int digits) : digits(digits) {
    setCascadeColor(true);
    setMoney(value);
}

void ScoreGroup::setMoney(int value) {
    constexpr float kGapShare = 0.1f;
    removeAllChildren();
    Size row;
    for (const char digit : GameUtility::standartNum(std::abs(value), digits)) {
        const auto picture = add<Sprite>(sheetFrame(fmt::format("digits_{}.png", digit)));
        const Size size = picture->getContentSize();
        // Each digit takes 1.1 times its width, with the gap on its left: digits 20 wide are
        // centred at 12, 34 and so on.
        picture->setPosition(Vec2{row.width, 0} + size.at(kGapShare + 0.5f, 0.6f));
        row = {row.width + size.width * (1 + kGapShare), size.height};
    }
    setContentSize(row);
}

} // namespace kavrin
