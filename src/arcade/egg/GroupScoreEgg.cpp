/*
 * Lays out a number as a row of glyph sprites, using the node's own content size as the cursor.
 * Each glyph goes to the right edge and widens the node.
 */
#include "arcade/egg/GroupScoreEgg.h"

#include "arcade/egg/EggPictures.h"

namespace kavrin {

GroupScoreEgg::GroupScoreEgg() {
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void GroupScoreEgg::createBonusScore(int value) {
    removeAllChildren();
    setContentSize({});
    addNumber(value);
}

void GroupScoreEgg::createNormalBonusScore(const EggScore& score) {
    // Has to come first, since it clears the glyphs of the previous score.
    createBonusScore((score.eaten + score.fallen) * EggScore::kPointsPerBall);
    if (score.multiplier > 1) {
        addGlyph("signalMul");
        addNumber(score.multiplier);
    }
    if (score.bonus > 0) {
        addGlyph("signalPlus");
        addNumber(score.bonus);
    }
}

void GroupScoreEgg::addNumber(int value) {
    for (const char digit : std::to_string(value))
        addGlyph(std::string("num_") + digit);
}

void GroupScoreEgg::addGlyph(std::string_view picture) {
    const auto glyph = add<Sprite>(EggPictures::named(picture));
    const Size size = glyph->getContentSize();
    // After glyphs 30 and 20 wide, one of 24 is centred at 50 + 12 = 62.
    glyph->setPosition(getContentSize().at(1, 0) + size.centre());
    setContentSize({getContentSize().width + size.width, size.height});
}

} // namespace kavrin
