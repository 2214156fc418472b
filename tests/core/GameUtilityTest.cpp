/*
 * Checks the helpers that turn numbers, times and names into display text, and those that turn
 * ball codes into pictures and colours. Most are plain functions of their arguments.
 * getResourceBall() also reads the skin and the colour map of the global game, so its test needs
 * freshGame() first.
 */
#include "core/GameUtility.h"

#include "core/CStringUtils.h"
#include "core/Utility.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <climits>

namespace kavrin::GameUtility {
namespace {

TEST(GameUtility, Texts) {
    // standartNum() pads to one digit less than its width and stops at the largest number that
    // fits it. Zero seconds show as a placeholder, and hours may pass 99. standardizeString()
    // counts bytes: a text over 6 keeps at most 4 bytes and never part of a letter, so the
    // two-byte letters after the "a" leave room for just one of them.
    const std::pair<std::string, std::string> cases[] = {
        {standardizeNumber(0), "0"},
        {standardizeNumber(999), "999"},
        {standardizeNumber(1000050), "1.000.050"},
        {standardizeNumber(INT_MIN), "-2.147.483.648"},
        {Utility::pointNumber(1234.9), "1.234"},
        {Utility::pointNumber(-999), "-999"},
        {standartNum(5, 8), "0000005"},
        {standartNum(12345678, 8), "12345678"},
        {standartNum(100000000, 8), "99999999"},
        {convertToTime(0), "xx:xx:xx"},
        {convertToTime(59), "00:00:59"},
        {convertToTime(35999), "09:59:59"},
        {convertToTime(360000), "100:00:00"},
        {standardizeString("abcdef", 6), "abcdef"},
        {standardizeString("abcdefg", 6), "abcd..."},
        {standardizeString("Иван", 6), "Ив..."},
        {standardizeString("aИван", 6), "aИ..."},
        {standardizeString("a😀😀", 6), "a..."},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(GameUtility, ReplacingDoesNotSearchWhatItPutIn) {
    std::string text = "a#b#";
    // Searching the inserted text again would find a new "#" each time and never finish.
    EXPECT_TRUE(CStringUtils::replaceAll(text, "#", "##"));
    // An empty pattern matches nowhere: the answer is false and the text stays as it was.
    EXPECT_FALSE(CStringUtils::replaceAll(text, "", "x"));
    EXPECT_EQ(text, "a##b##");
}

TEST(GameUtility, BallPicturesFollowTheSkinAndTheColourMap) {
    freshGame();
    game->typeBallNew = 2;
    game->colorMap = {3, 1, 2, 0, 8, 5, 6, 7, 4};
    // Code 5 reads entry 4 of the map, which holds 8.
    EXPECT_EQ(getResourceBall(5), "lineBall_2_8.png");
    EXPECT_EQ(getResourceBall(100), "cell.png");
    // Code 1 reads entry 0, which holds 3. Codes outside the range of colours end up at that entry
    // as well.
    for (const int code : {1, 0, -1, 9})
        EXPECT_EQ(getResourceBall(code), "lineBall_2_3.png") << code;

    game->typeBallNew = GameClient::kOldLookSkin;
    EXPECT_EQ(getResourceBall(5), "lineBall_0_8.png");
}

TEST(GameUtility, PicturesAndColoursWrapRound) {
    // 256 is 2 to the power 8 and takes picture 8. The next power, 512, wraps round to picture 0.
    EXPECT_EQ(getTextureColor(256), "lineBall_3_8.png");
    EXPECT_EQ(getTextureColor(512), "lineBall_3_0.png");
    EXPECT_EQ(getTextureColor(-5), "lineBall_3_2.png");
    EXPECT_EQ(getTextureCell(31), "480_800/lineBall_2_5.png");
    EXPECT_EQ(getTexture(12), "lineBall_2_0.png");
    EXPECT_EQ(getColor(2), (Color{255, 204, 0}));
    EXPECT_EQ(getColor(1 << 20), getColor(1));
    EXPECT_EQ(getColorTwenty(26), (Color{255, 51, 52}));
    EXPECT_EQ(getColorMerge(49), (Color{23, 115, 182}));
    // Unlike the functions above, this one answers white for an index below its range.
    EXPECT_EQ(getColorPop(-1), kWhite);
}

} // namespace
} // namespace kavrin::GameUtility
