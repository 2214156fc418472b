/*
 * Each change of text or frame sets the whole text again at once, then calls `laidOut` with
 * letters and size already in agreement.
 */
#include "engine/text/Label.h"

namespace engine {

Label::Label(std::string_view initialText, FontMetrics fontMetrics)
    : text(initialText), metrics(std::move(fontMetrics)) {
    setAnchorPoint(kCentre);
    // Not `layOut`: during construction its virtual call would not reach a subclass's `laidOut`.
    setLetters();
}

void Label::setText(std::string_view value) {
    if (text == value)
        return;
    text = value;
    changedText = true;
    layOut();
}

void Label::setWrapWidth(float width) {
    frame.wrapWidth = width;
    layOut();
}

void Label::setArea(Size area, VerticalAlign verticalAlign) {
    frame.area = area;
    frame.verticalAlign = verticalAlign;
    // Lays out once, after the whole frame is set.
    setWrapWidth(area.width);
}

void Label::setAlignment(TextAlign align) {
    frame.align = align;
    layOut();
}

void Label::layOut() {
    setLetters();
    laidOut();
}

void Label::setLetters() {
    TextLayout layout = layOutText(text, metrics, frame);
    letters = std::move(layout.letters);
    Node::setContentSize(layout.size);
}

} // namespace engine
