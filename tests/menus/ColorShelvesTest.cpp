/*
 * Checks how nine colours are split between a board and a store, seven and two at the start.
 * Positions count through the board first and then the store, so a move shifts the positions
 * behind it.
 */
#include "menus/ColorShelves.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

ColorShelves shelvesInOrder() {
    ColorShelves shelves;
    shelves.fill({0, 1, 2, 3, 4, 5, 6, 7, 8});
    return shelves;
}

} // namespace

TEST(ColorShelves, AMovedColourGoesToTheEndOfTheOtherShelf) {
    ColorShelves shelves = shelvesInOrder();
    ASSERT_TRUE(shelves.move(3));
    EXPECT_FALSE(shelves.getColorMap());
    // The board now holds six colours, so the store begins at position 6. Position 8 is therefore
    // place 2 there, and holds the colour 3 just moved.
    EXPECT_EQ(shelves.getColor(8), 3);
    EXPECT_EQ(shelves.getPlace(8), 2);

    ASSERT_TRUE(shelves.move(7));
    EXPECT_EQ(shelves.getColorMap(), (ColorShelves::ColorMap{0, 1, 2, 4, 5, 6, 8, 7, 3}));
}

TEST(ColorShelves, AFullShelfTakesNoMore) {
    ColorShelves shelves = shelvesInOrder();
    EXPECT_FALSE(shelves.move(7));
    // Taking position 0 five times removes colours 0 to 4. The store then has its limit of seven,
    // and the board keeps 5 and 6.
    for (int moves = 0; moves < 5; ++moves)
        ASSERT_TRUE(shelves.move(0));
    EXPECT_FALSE(shelves.move(0));
    EXPECT_EQ(shelves.getColor(0), 5);
    EXPECT_TRUE(shelves.isOnBoard(1));
    EXPECT_FALSE(shelves.isOnBoard(2));
}
