#pragma once

#include "menus/LanguageFlags.h"

namespace kavrin {

class GameText;

/// The first screen of the very first launch: the choice of a language.
class GUILanguage : public BaseGUI {
public:
    static constexpr int kOkId = 1;
    static constexpr int kFirstFlagId = 10;

private:
    void initGUI() override;
    void onButtonRelease(int id, const Touch& touch) override;

    Ref<GameText> title;
    LanguageFlags flags;
};

} // namespace kavrin
