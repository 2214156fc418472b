#pragma once

#include "core/Namespace.h"
#include "engine/text/BitmapLabel.h"

namespace kavrin {

/// A kind of text: a style at a nominal size.
enum class FontType { Normal60 = 0, Outline60 = 1, Normal80 = 2, Outline80 = 3, Bold80 = 4 };

/// One shipped bitmap font.
struct FontConfig {
    int size = 0;
    std::string fntFile;
};

/// How a kind of text is drawn on this view.
struct FontItem {
    float scale = 1;
    std::string fntFile;
    Color color;
};

/// A bitmap-font label that picks its font by the kind of text and the size of the view.
class LabelBM : public BitmapLabel {
public:
    /// A width of 0 means no wrapping.
    LabelBM(std::string_view content, FontType type, float width = 0, TextAlign align = TextAlign::Centre);

    static FontItem getFontItem(FontType type);
    /// Between two fonts the larger is taken, unless the size is only just above the smaller.
    static FontConfig getFontConfig(std::string_view style, float wantedSize);

    /// Counts from the default scale; actions and the two-axis form do not.
    void setScale(float factor) override { BitmapLabel::setScale(defaultScale * factor); }
    using BitmapLabel::setScale;
    float getDefaultScale() const { return defaultScale; }

    /// At the default scale.
    float getWidth() const { return getContentSize().width * defaultScale; }
    float getHeight() const { return getContentSize().height * defaultScale; }

    void setPos(float x, float y) { setPosition(x, y); }

private:
    LabelBM(std::string_view content, const FontItem& font);

    float defaultScale;
};

} // namespace kavrin
