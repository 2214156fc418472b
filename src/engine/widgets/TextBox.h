#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/text/TtfLabel.h"

namespace engine {

/// One line of white text to type into. A touch on it takes the keyboard; Enter, a touch elsewhere or leaving the
/// scene gives it up. A text that is too long shows its end.
class TextBox : public NineSlice {
public:
    TextBox(Size size, Picture background, std::string_view fontFile, float fontSize);

    /// Shown faintly while the box is empty.
    void setPlaceholder(std::string_view text) { placeholder->setText(text); }
    /// Always valid UTF-8, without control characters.
    std::string getText() const;

    void setFocused(bool on);

protected:
    void onExit() override { setFocused(false); }

private:
    void listenForTyping();
    void type(std::string_view text);
    void press(Key key);
    void refresh();

    Ref<Node> field = add();
    Ref<TtfLabel> placeholder;
    Ref<TtfLabel> label;
    Ref<Node> caret;
    std::u32string letters;
    bool focused = false;
};

} // namespace engine
