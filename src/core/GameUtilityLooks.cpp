/*
 * Maps the numbers on game pieces to picture files and colours. The colour functions pass their
 * value to `colorOf`, which wraps it round one of four fixed tables. The bubble functions first
 * reduce the value to its number of halvings, so doubling a value moves it one step on. Only the
 * ball pictures depend on the player, whose skin and colour map are read from `game` at each call.
 */
#include "core/GameUtility.h"

#include "core/GameClient.h"

#include <fmt/core.h>

#include <span>

namespace kavrin::GameUtility {

namespace {

// Indexed by the value itself; with 25 entries, 25 shows the first colour again.
constexpr Color kTwentyColors[] = {{135, 162, 81},  {255, 51, 52},   {56, 170, 56},  {255, 204, 0},   {50, 204, 254},
                                   {255, 103, 154}, {199, 95, 60},   {191, 67, 191}, {203, 204, 102}, {255, 102, 0},
                                   {102, 154, 204}, {150, 150, 150}, {138, 73, 95},  {153, 204, 51},  {255, 153, 52},
                                   {255, 51, 102},  {75, 120, 205},  {255, 51, 154}, {53, 51, 255},   {255, 51, 87},
                                   {129, 59, 40},   {117, 63, 146},  {56, 121, 40},  {204, 204, 204}, {55, 88, 150}};

constexpr Color kMergeColors[] = {{104, 124, 187}, {255, 51, 52},  {56, 170, 56},   {255, 204, 0},   {50, 204, 254},
                                  {255, 103, 154}, {199, 95, 60},  {191, 67, 191},  {203, 204, 102}, {205, 102, 0},
                                  {178, 24, 25},   {45, 18, 176},  {117, 194, 140}, {203, 184, 131}, {139, 119, 196},
                                  {255, 210, 51},  {139, 255, 51}, {48, 255, 255},  {143, 8, 241},   {255, 56, 87},
                                  {79, 216, 255},  {214, 255, 47}, {192, 134, 112}, {12, 173, 94},   {23, 115, 182}};

// The first two entries are equal, so values 0 and 1 look the same.
constexpr Color kPopColors[] = {{240, 0, 0},    {240, 0, 0},     {0, 240, 0},     {0, 0, 240},     {240, 240, 0},
                                {255, 157, 0},  {255, 142, 214}, {1, 200, 201},   {21, 180, 2},    {91, 18, 3},
                                {255, 1, 162},  {212, 186, 6},   {99, 1, 212},    {203, 184, 131}, {139, 119, 196},
                                {255, 210, 51}, {139, 255, 51},  {48, 255, 255},  {143, 8, 241},   {255, 56, 87},
                                {79, 216, 255}, {214, 255, 47},  {192, 134, 112}, {12, 173, 94},   {23, 115, 182}};

// Indexed by the halvings plus one, so small values start at the second entry. The first is
// reached only by wrapping, at 19 halvings.
constexpr Color kBubbleColors[] = {{244, 135, 119}, {0, 153, 255},  {255, 204, 0},   {255, 0, 0},    {204, 0, 153},
                                   {0, 204, 0},     {255, 102, 0},  {0, 0, 255},     {153, 102, 51}, {102, 102, 153},
                                   {0, 102, 0},     {0, 28, 102},   {255, 153, 198}, {127, 0, 25},   {153, 178, 229},
                                   {229, 214, 193}, {196, 150, 79}, {178, 0, 38},    {112, 86, 252}, {0, 99, 48}};

// Codes from here up are bricks and all share one picture.
constexpr int kFirstBrickCode = 100;
constexpr int kColorsInPlay = 7;

// Negative values must be caught before the modulo: the table size is unsigned, so they would turn
// into huge numbers and pick an arbitrary entry.
Color colorOf(int value, std::span<const Color> table) {
    return value < 0 ? kWhite : table[value % table.size()];
}

/// The exponent of a power of two.
int halvings(int value) {
    int count = 0;
    // 8 goes 4, 2, 1 and counts 3; 0, 1 and -1 count 0. Division rounds toward zero, so negative
    // values end the loop too.
    for (; value < -1 || value > 1; value /= 2)
        ++count;
    return count;
}

} // namespace

std::string getResourceBall(int code) {
    if (code >= kFirstBrickCode)
        return "cell.png";
    // Codes count from 1 and slots from 0. A code outside 1 to 7 gets the picture of colour 1.
    const int slot = code >= 1 && code <= kColorsInPlay ? code - 1 : 0;
    return fmt::format("lineBall_{}_{}.png", game->getBallSkin(), game->colorMap[slot]);
}

std::string getTextureColor(int value) {
    // There are nine pictures, 0 to 8, so 256 uses the last and 512 starts again at 0.
    return fmt::format("lineBall_3_{}.png", halvings(value) % 9);
}

std::string getTexture(int value) {
    const int color = value % 20;
    // Neighbours share a picture: 2 and 3 give 1, 10 and 11 give 5, and 25 wraps to 5 and gives 2.
    // Every other remainder, negative ones included, gives 0.
    return fmt::format("lineBall_2_{}.png", color >= 2 && color <= 11 ? color / 2 : 0);
}

std::string getTextureCell(int value) {
    return "480_800/" + getTexture(value);
}

Color getColor(int value) {
    // 1 takes entry 1 and 8 takes entry 4.
    return colorOf(halvings(value) + 1, kBubbleColors);
}

Color getColorTwenty(int value) {
    return colorOf(value, kTwentyColors);
}

Color getColorMerge(int value) {
    return colorOf(value, kMergeColors);
}

Color getColorPop(int value) {
    return colorOf(value, kPopColors);
}

} // namespace kavrin::GameUtility
