#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

/// The splash of every launch but the first: the logo flies in between two effects, and then the lobby opens.
class GUILoadingGame : public BaseGUI {
private:
    void initGUI() override;
    void callBackSplash();
    Ref<Node> playEffect(const std::string& effectName);
    void callbackCompleteEndGame();
};

} // namespace kavrin
