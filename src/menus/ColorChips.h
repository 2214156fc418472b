#pragma once

#include "menus/ColorShelves.h"
#include "ui/BaseGUI.h"

namespace kavrin {

/// The settings screen's two shelves of balls; a touch moves a ball to the other shelf.
class ColorChips {
public:
    /// Stands the chips on the panel. Their buttons take the ids from `firstId` on.
    void addTo(BaseGUI& screen, int firstId, const GameImage& panel);
    float getShelfY(bool board) const { return middleY + (board ? shelfOffset : -shelfOffset); }

    /// Goes back to the colours in play.
    void reset();
    /// A toast says so when the other shelf is full.
    void move(int chip);
    const ColorShelves& getShelves() const { return shelves; }

    /// Shows the shelves in the player's skin and ball size.
    void layOut();
    void applyBallSize();

private:
    struct Chip {
        BaseButton* button = nullptr;
        Ref<Sprite> marker;
    };

    ColorShelves shelves;
    std::array<Chip, ColorShelves::kChipCount> chips;
    float chipSpacing = 0;
    float chipOriginX = 0;
    float middleY = 0;
    float shelfOffset = 0;
};

} // namespace kavrin
