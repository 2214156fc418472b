#pragma once

#include "ui/GameText.h"

namespace kavrin {

/// The bomb finder's lettering: off-white with a dark outline.
class BombText : public GameText {
public:
    static constexpr Color kPlain{240, 240, 240};
    static constexpr Color kHighlighted{240, 240, 0};
    static constexpr Color kOutline{12, 14, 43};

    BombText(std::string_view content, float size, float outlineWidth = 2) : GameText(content, size) {
        setColor(kPlain);
        setOutline(kOutline, outlineWidth);
    }
};

} // namespace kavrin
