#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

/// A screen's four flag buttons, with a frame around the chosen one.
class LanguageFlags {
public:
    static constexpr int kCount = 4;

    /// The buttons take the ids from `firstId` on. `place` is given a language and the height of a flag.
    void addTo(BaseGUI& screen, int firstId, const std::function<Vec2(float language, float height)>& place);
    Vec2 getPlace(int language) const { return flags.at(language)->getPosition(); }

    void mark(int language) { frame->setPosition(getPlace(language)); }
    /// Marks the language and switches to it, without storing it.
    void choose(int language);

private:
    std::vector<BaseButton*> flags;
    Ref<GameImage> frame;
};

} // namespace kavrin
