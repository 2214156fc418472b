/*
 * Turns a kind of text into a bitmap font file and a default scale. The nominal size is first
 * fitted to the view, then matched to one of the shipped sizes. The label is drawn at the same
 * default scale whichever size is chosen.
 */
#include "ui/LabelBM.h"

#include "core/ScreenUtils.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

#include <array>

namespace kavrin {

namespace {

constexpr std::array kFontSizes{20, 30, 50, 80};
constexpr float kLabelScale = 0.75f;
constexpr float kTabletRatio = 4.0f / 3;

struct FontKind {
    std::string_view style;
    float nominalSize;
};

FontKind kindOf(FontType type) {
    switch (type) {
    case FontType::Normal60:
        return {"normal", 60};
    case FontType::Outline60:
        return {"outline", 60};
    case FontType::Normal80:
        return {"normal", 80};
    case FontType::Bold80:
        return {"bold", 80};
    // `Outline80` ends here, as does a value outside the enum.
    default:
        return {"outline", 80};
    }
}

} // namespace

LabelBM::LabelBM(std::string_view content, FontType type, float width, TextAlign align)
    : LabelBM(content, getFontItem(type)) {
    setWrapWidth(width);
    setAlignment(align);
}

LabelBM::LabelBM(std::string_view content, const FontItem& font)
    : BitmapLabel(std::string(content), font.fntFile), defaultScale(font.scale) {
    LabelBM::setScale(1);
    Node::setColor(font.color);
}

FontItem LabelBM::getFontItem(FontType type) {
    const FontKind kind = kindOf(type);
    float wantedSize = kind.nominalSize * ScreenUtils::defaultScale();
    // Holds only when width to height is exactly 4:3, as for 1024 by 768.
    if (viewSize().width / viewSize().height == kTabletRatio)
        wantedSize *= 0.8f;
    return {kLabelScale, getFontConfig(kind.style, wantedSize).fntFile, kWhite};
}

// Relies on the sizes being in ascending order. A wanted 52 stays at 50, as 2 is not above a tenth
// of the 28 missing to 80, while 60 takes 80. Sizes beyond either end get the nearest font.
FontConfig LabelBM::getFontConfig(std::string_view style, float wantedSize) {
    constexpr float kJustAbove = 0.1f;
    int chosen = kFontSizes.front();
    for (const int larger : kFontSizes)
        if (wantedSize - static_cast<float>(chosen) > kJustAbove * (static_cast<float>(larger) - wantedSize))
            chosen = larger;
    return {chosen, fmt::format("fonts/{}/{}.fnt", style, chosen)};
}

} // namespace kavrin
