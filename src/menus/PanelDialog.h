#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

class GameText;

/// An overlay that is one panel in the middle of the view, with an OK button at its foot. It is deaf to the Back key.
class PanelDialog : public BaseGUI {
protected:
    Node& addPanel(std::string_view file, Size size, std::function<void()> onOk);
    /// Adds the text of a key to the panel, at a share of its height.
    Ref<GameText> addText(std::string_view key, float heightShare);
    void close();

private:
    Ref<Node> panel;
};

} // namespace kavrin
