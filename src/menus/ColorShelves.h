#pragma once

#include <array>
#include <optional>

namespace kavrin {

/// The nine ball colours while the player sorts them between the board, where they are played, and the store. They are
/// numbered as chips: first those on the board, then those in the store.
class ColorShelves {
public:
    static constexpr int kChipCount = 9;
    /// What either shelf holds at most, and the board must hold for a game.
    static constexpr int kShelfSize = 7;
    using ColorMap = std::array<int, kChipCount>;

    /// Puts the map's first seven colours on the board and the other two in the store.
    void fill(const ColorMap& colorMap);
    /// Moves a chip to the end of the other shelf; false when that is full.
    bool move(int chip);

    int getColor(int chip) const { return colors.at(chip); }
    bool isOnBoard(int chip) const { return chip < boardCount; }
    /// The chip's place on its shelf, from the left.
    int getPlace(int chip) const { return isOnBoard(chip) ? chip : chip - boardCount; }
    /// None unless the board is full.
    std::optional<ColorMap> getColorMap() const;

private:
    ColorMap colors{};
    int boardCount = kShelfSize;
};

} // namespace kavrin
