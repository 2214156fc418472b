#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Shows a UTF-8 text in the node's colour, anchored at its centre. The content size follows every change at once.
class Label : public Node {
public:
    void setText(std::string_view value);
    const std::string& getText() const { return text; }

    /// Breaks lines to stay within a width; the content is as wide as the longest of them. 0 leaves them whole.
    void setWrapWidth(float width);
    /// Sets the text in a box of a fixed size, and wraps it there. A height of 0 fits the text.
    void setArea(Size area, VerticalAlign verticalAlign = VerticalAlign::Top);
    /// How lines stand within the content; at first to the left.
    void setAlignment(TextAlign align);

protected:
    Label(std::string_view initialText, FontMetrics fontMetrics);

    const std::vector<PlacedLetter>& getLetters() const { return letters; }
    /// Whether the text has changed since the label was made: such a label is likely to get more.
    bool hasChangedText() const { return changedText; }
    /// After every change of the letters or of where they stand, but the first.
    virtual void laidOut() {}

private:
    void layOut();
    void setLetters();

    std::string text;
    FontMetrics metrics;
    TextFrame frame;
    std::vector<PlacedLetter> letters;
    bool changedText = false;
};

} // namespace engine
