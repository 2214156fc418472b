#pragma once

#include "menus/PanelDialog.h"

namespace kavrin {

/// Asks the player to remove an older edition of the game that is still installed.
class GUIRemoveApp : public PanelDialog {
private:
    void initGUI() override;
};

} // namespace kavrin
