#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

class GameText;

/// The one modal question: a text with OK, or with OK and Cancel.
class GUIDialog : public BaseGUI {
public:
    enum class Button { Ok = 1, Cancel = 2 };
    using Callback = std::function<void()>;

    GUIDialog();

    /// Replaces any question that is open. A callback runs after the dialog has closed, and may be empty.
    void showGUI(std::string_view text, Callback ok, bool okOnly, Callback cancel = {},
                 std::string_view okPicture = "btnOk.png", std::string_view cancelPicture = "btnCancel.png");

private:
    using BaseGUI::showGUI;

    void initGUI() override;
    void placeButtons(bool okOnly);
    void onButtonRelease(int id, const Touch& touch) override;

    Ref<Node> container;
    Ref<GameImage> background;
    Ref<GameText> message;
    BaseButton* okButton = nullptr;
    BaseButton* cancelButton = nullptr;
    Callback onOk;
    Callback onCancel;
};

} // namespace kavrin
