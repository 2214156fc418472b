/*
 * Keeps both shelves in one array, split at `boardCount`, so a move is a rotation and a shift of
 * the split.
 */
#include "menus/ColorShelves.h"

#include <algorithm>

namespace kavrin {

void ColorShelves::fill(const ColorMap& colorMap) {
    colors = colorMap;
    boardCount = kShelfSize;
}

bool ColorShelves::move(int chip) {
    const int otherCount = isOnBoard(chip) ? kChipCount - boardCount : boardCount;
    if (otherCount == kShelfSize)
        return false;

    const auto moved = colors.begin() + chip;
    // From a full board, chip 2 becomes chip 8 and chips 3 to 8 each drop by one.
    if (isOnBoard(chip)) {
        std::rotate(moved, moved + 1, colors.end());
        --boardCount;
    } else {
        std::rotate(colors.begin() + boardCount, moved, moved + 1);
        ++boardCount;
    }
    return true;
}

std::optional<ColorShelves::ColorMap> ColorShelves::getColorMap() const {
    return boardCount == kShelfSize ? std::optional(colors) : std::nullopt;
}

} // namespace kavrin
