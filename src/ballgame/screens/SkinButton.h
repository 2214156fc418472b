#pragma once

#include "ui/BaseButton.h"

namespace kavrin {

class BaseGUI;

/// A screen's skin button, which shows the skin that a press selects.
class SkinButton {
public:
    BaseButton& addTo(BaseGUI& screen, ButtonId id);

    /// Selects that skin and stores it.
    void advance();

private:
    void refresh();

    BaseButton* button = nullptr;
};

} // namespace kavrin
