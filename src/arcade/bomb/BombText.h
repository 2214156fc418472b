#pragma once

#include "ui/GameText.h"

namespace kavrin {

/// The bomb finder's lettering: off-white with an outline.
class BombText : public GameText {
public:
    static constexpr Color kPlain{240, 240, 240};
    static constexpr Color kHighlighted{240, 240, 0};

    BombText(std::string_view content, float size, Color outlineColor, float outlineWidth = 2)
        : GameText(content, size) {
        setColor(kPlain);
        setOutline(outlineColor, outlineWidth);
    }
};

} // namespace kavrin
