#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

/// The rules of the line ball game on one page. Its button leads into the classic game.
class GUIHelp : public BaseGUI {
public:
    enum class Button { Ready = 1 };

private:
    void initGUI() override;
    void callBackSplash();
    void onButtonRelease(int id, const Touch& touch) override;
};

} // namespace kavrin
