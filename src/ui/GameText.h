#pragma once

#include "core/Namespace.h"
#include "engine/text/TtfLabel.h"

namespace kavrin {

/// The game's one outline font, which stands in for the system font too.
inline constexpr const char* kGameFont = "fonts/tahomabd.ttf";

/// The dark red around captions.
inline constexpr Color kCaptionOutline{115, 37, 31};

/// A label in the game's font, its lines centred.
class GameText : public TtfLabel {
public:
    GameText(std::string_view content, float size) : TtfLabel(std::string(content), kGameFont, size) {
        setAlignment(TextAlign::Centre);
    }

    /// Scales the present text down if it is larger than that.
    void shrinkToFit(Size room) {
        const Size size = getContentSize();
        setScale(
            std::min(room.width / std::max(size.width, room.width), room.height / std::max(size.height, room.height)));
    }
};

} // namespace kavrin
