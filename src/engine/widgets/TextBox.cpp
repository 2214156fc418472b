/*
 * Keeps the typed text as code points, so that Backspace removes a whole one and not a byte.
 * Touches and keys change the focus or the letters, and each change ends in `refresh`, which
 * derives the label, placeholder and caret from those two. The label and caret live in a clipped
 * field inside the padding.
 */
#include "engine/widgets/TextBox.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 110;
/// More than any box has room for, so that a huge paste costs no more to draw than a full line.
constexpr std::size_t kMostLettersShown = 200;

} // namespace

TextBox::TextBox(Size size, Picture background, std::string_view fontFile, float fontSize)
    : NineSlice(std::move(background)), placeholder(field->add<TtfLabel>("", fontFile, fontSize)),
      label(field->add<TtfLabel>("", fontFile, fontSize)), caret(field->add<ColorLayer>(kWhite)) {
    Node::setContentSize(size);
    field->setContentSize({size.width - 2 * kPadding, size.height});
    field->setPositionX(kPadding);
    field->setClipping(true);
    // Runs once all three parts are in the field, and sets them on its middle line by their left
    // edges.
    for (const auto& part : field->getChildren()) {
        part->setAnchorPoint({0, 0.5f});
        part->setPositionY(size.height / 2);
    }
    placeholder->setOpacity(kPlaceholderOpacity);
    caret->setContentSize({kCaretWidth, fontSize});
    listenForTyping();
    refresh();
}

std::string TextBox::getText() const {
    return encodeUtf8(letters);
}

void TextBox::setFocused(bool on) {
    focused = on;
    refresh();
}

void TextBox::listenForTyping() {
    InputListener& input = listen();
    input.touchBegan = [this](const Touch& touch) {
        setFocused(covers(touch.location));
        // A touch elsewhere drops the focus but is not claimed.
        return focused;
    };
    input.textTyped = [this](std::string_view text) {
        if (focused)
            type(text);
    };
    input.keyPressed = [this](Key key) {
        if (focused)
            press(key);
    };
}

void TextBox::type(std::string_view text) {
    for (const char32_t letter : decodeUtf8(text))
        if (!isControlCharacter(letter))
            letters += letter;
    refresh();
}

void TextBox::press(Key key) {
    if (key == Key::Backspace && !letters.empty())
        letters.pop_back();
    // Also refreshes, so the removed letter disappears; Enter is the one key that ends the focus.
    setFocused(key != Key::Enter);
}

void TextBox::refresh() {
    placeholder->setVisible(letters.empty());
    label->setText(encodeUtf8(letters.substr(letters.size() - std::min(letters.size(), kMostLettersShown))));

    const float textWidth = label->getContentSize().width;
    // Leaves room for the caret. In a field 180 wide, a text of 300 ends at 178 and starts at
    // -122, so its beginning is clipped; a text of 50 starts at 0.
    const float end = std::min(textWidth, field->getContentSize().width - kCaretWidth);
    label->setPositionX(end - textWidth);
    caret->setPositionX(end);

    // Blinking starts afresh, or loops would pile up and the caret could stay hidden by an old
    // one.
    caret->stopAllActions();
    caret->setVisible(focused);
    if (focused)
        caret->runAction(forever(sequence(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show())));
}

} // namespace engine
