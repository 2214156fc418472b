#pragma once

#include "engine/math/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Middle = 1 };

/// What a layout needs to know of a font, in points.
struct FontMetrics {
    float lineHeight = 0;
    std::function<float(char32_t)> advanceOf;
};

/// The room that a text is set in.
struct TextFrame {
    /// Lines break to stay within this; 0 leaves them whole.
    float wrapWidth = 0;
    /// A side of 0 fits the text.
    Size area;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct PlacedLetter {
    char32_t letter = 0;
    /// The pen's x and the top of the line, from the bottom left of the layout.
    Vec2 pen;
};

struct TextLayout {
    std::vector<PlacedLetter> letters;
    Size size;
};

/// Sets a UTF-8 text in lines. They break at line feeds, between words, and inside a word that is too long for a line:
/// after its last '/' on the line, or else its last '-', where there is one.
TextLayout layOutText(std::string_view text, const FontMetrics& font, const TextFrame& frame);

} // namespace engine
