#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {

using Letters = std::u32string_view;

float widthOf(Letters letters, const FontMetrics& font) {
    float width = 0;
    for (const char32_t letter : letters)
        width += font.advanceOf(letter);
    return width;
}

/// How many letters go on the first line: at least one, so that wrapping always ends. A word too long for a line, such
/// as a path, breaks after its last '/' there, or else after its last '-', or else where the line is full.
std::size_t firstLineLength(Letters paragraph, const FontMetrics& font, float wrapWidth) {
    float width = 0;
    std::size_t lastWordEnd = 0;
    std::size_t afterSlash = 0;
    std::size_t afterHyphen = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && paragraph[i] == U' ' && paragraph[i - 1] != U' ')
            lastWordEnd = i;
        width += font.advanceOf(paragraph[i]);
        if (i > 0 && width > wrapWidth) {
            for (const std::size_t end : {lastWordEnd, afterSlash, afterHyphen, i})
                if (end > 0)
                    return end;
        }
        // A mark that begins the line would stand alone.
        if (i > 0 && paragraph[i] == U'/')
            afterSlash = i + 1;
        if (i > 0 && paragraph[i] == U'-')
            afterHyphen = i + 1;
    }
    return paragraph.size();
}

void wrapParagraph(Letters paragraph, const FontMetrics& font, float wrapWidth, std::vector<Letters>& lines) {
    do {
        const std::size_t length = wrapWidth > 0 ? firstLineLength(paragraph, font, wrapWidth) : paragraph.size();
        lines.push_back(paragraph.substr(0, length));
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

std::vector<Letters> breakIntoLines(Letters letters, const FontMetrics& font, float wrapWidth) {
    std::vector<Letters> lines;
    for (std::size_t start = 0; start < letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        wrapParagraph(letters.substr(start, end - start), font, wrapWidth, lines);
        start = end + 1;
    }
    return lines;
}

/// The share of a line's spare room that lies to its left.
float leftShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

} // namespace

TextLayout layOutText(std::string_view text, const FontMetrics& font, const TextFrame& frame) {
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, [](char32_t letter) { return letter != U'\n' && isControlCharacter(letter); });
    const std::vector<Letters> lines = breakIntoLines(letters, font, frame.wrapWidth);

    Size block{0, font.lineHeight * static_cast<float>(lines.size())};
    for (const Letters line : lines)
        block.width = std::max(block.width, widthOf(line, font));

    TextLayout layout;
    layout.size = {frame.area.width > 0 ? frame.area.width : block.width,
                   frame.area.height > 0 ? frame.area.height : block.height};
    layout.letters.reserve(letters.size());

    Vec2 pen;
    pen.y = frame.verticalAlign == VerticalAlign::Top ? layout.size.height : (layout.size.height + block.height) / 2;
    for (const Letters line : lines) {
        pen.x = (layout.size.width - widthOf(line, font)) * leftShare(frame.align);
        for (const char32_t letter : line) {
            layout.letters.push_back({letter, pen});
            pen.x += font.advanceOf(letter);
        }
        pen.y -= font.lineHeight;
    }
    return layout;
}

} // namespace engine
