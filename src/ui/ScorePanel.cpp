/*
 * Builds a box with a number and a caption, both placed as shares of the box's size: in a box 200
 * high, the number stands at 92. The caption is set once, so just the number is kept in a field
 * for setValue() to rewrite.
 */
#include "ui/ScorePanel.h"

#include "core/GameUtility.h"

namespace kavrin {

ScorePanel::ScorePanel(std::string_view pictureFile, std::string_view caption, const Style& style)
    : NineSlice(pictureFile), valueText(add<GameText>("0", style.valueSize)) {
    Node::setContentSize(style.size);
    valueText->setPosition(style.size.at(0.5f, 0.46f));

    const auto captionText = add<GameText>(caption, style.captionSize);
    captionText->setOutline(kCaptionOutline, 1);
    captionText->setPosition(style.size.at(0.5f, style.captionHeight));
}

void ScorePanel::setValue(int value) {
    valueText->setText(GameUtility::standardizeNumber(value));
}

} // namespace kavrin
