#pragma once

#include "core/ScoreMode.h"
#include "menus/PanelDialog.h"

namespace engine {
class TextBox;
} // namespace engine

namespace kavrin {

/// Takes the name under which the player's scores appear in the top lists, and submits them.
class GUIChangeName : public PanelDialog {
public:
    void showGUI(Node* parentNode, bool dim) override;
    /// The mode whose best score goes with the name.
    void setScoreMode(ScoreMode mode) { scoreMode = mode; }

private:
    void initGUI() override;
    void submit();

    Ref<GameText> title;
    Ref<TextBox> nameBox;
    ScoreMode scoreMode = ScoreMode::Normal;
};

} // namespace kavrin
