#pragma once

#include "engine/scene/NineSlice.h"
#include "ui/GameText.h"

namespace kavrin {

/// A mini-game's box for its score or its best: a number, with a caption on the top edge.
class ScorePanel : public NineSlice {
public:
    struct Style {
        Size size;
        float captionSize = 0;
        float valueSize = 0;
        /// Where the caption stands, as a share of the height.
        float captionHeight = 1;
    };

    /// Starts on 0. Tinting the panel leaves its texts alone.
    ScorePanel(std::string_view pictureFile, std::string_view caption, const Style& style);

    /// Shows the value with its digits grouped in threes.
    void setValue(int value);
    GameText& getValueText() const { return *valueText; }

private:
    Ref<GameText> valueText;
};

} // namespace kavrin
