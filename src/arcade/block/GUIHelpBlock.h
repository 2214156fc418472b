#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

/// The rules of the block puzzle in pictures, shown over the game until Ready is pressed.
class GUIHelpBlock : public BaseGUI {
public:
    static constexpr int kReadyButton = 1;

private:
    void initGUI() override;
    void callBackSplash();
    void onButtonRelease(int id, const Touch& touch) override;
};

} // namespace kavrin
