/*
 * Runs layOutText with constant letter metrics, so that expected sizes are plain multiples of 10
 * and 20. One test wraps texts from a table and turns the placed letters back into a string to
 * compare; the other follows the last letter of a two-line text through the alignments.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Every letter is 10 wide, every line 20 high.
TextLayout layOut(std::string_view text, const TextFrame& frame) {
    return layOutText(text, {20, [](char32_t) { return 10.0f; }}, frame);
}

/// The placed letters, with a bar for each step down a line.
std::string linesOf(const TextLayout& layout) {
    std::u32string letters;
    // A pen's y is the top of its line and falls by 20 a line, so the first line adds no bar, and
    // a letter after a blank line drops by 40 and adds two.
    float top = layout.size.height;
    for (const PlacedLetter& placed : layout.letters) {
        for (; top > placed.pen.y; top -= 20)
            letters += U'|';
        letters += placed.letter;
    }
    return encodeUtf8(letters);
}

TEST(TextLayout, BreaksLines) {
    // A wrap width of 0 leaves lines unbroken. At 50, "overlong" (80 wide) starts a line of its
    // own and is cut after five letters. Spaces at a break are dropped and add no width.
    const struct {
        const char* text;
        float wrapWidth;
        const char* lines;
        Size size;
    } cases[] = {
        {"", 0, "", {0, 0}},
        {"one two ", 0, "one two ", {80, 20}},
        {"one two", 70, "one two", {70, 20}},
        {"one two six", 70, "one two|six", {70, 40}},
        {"one   two", 45, "one|two", {30, 40}},
        {"a\r\n\n b", 0, "a|| b", {20, 60}},
        {"a overlong b", 50, "a|overl|ong b", {50, 60}},
        // A path breaks after a slash, or else a hyphen, but not after one that begins the line.
        {"was /tmp/folder-name/x.bad", 100, "was|/tmp/|folder-|name/x.bad", {100, 80}},
        {"/folder/name", 60, "/folde|r/name", {60, 40}},
        {"ab", 1, "a|b", {10, 40}},
        {"Chọn язык", 40, "Chọn|язык", {40, 40}},
        {"a\xff-\xe1\x80", 0, "a\uFFFD-\uFFFD", {40, 20}},
    };
    for (const auto& each : cases) {
        TextFrame frame;
        frame.wrapWidth = each.wrapWidth;
        const TextLayout layout = layOut(each.text, frame);
        EXPECT_EQ(linesOf(layout), each.lines);
        EXPECT_EQ(layout.size, each.size) << each.text;
    }
}

TEST(TextLayout, AlignsLinesInTheTextsOwnBoxOrInAFixedArea) {
    // The "d" is 10 wide under a 30 wide "abc", so right alignment puts it at 30 - 10 = 20, and
    // centring in an area of 100 at (100 - 10) / 2 = 45. An area side of 0 keeps the text's own
    // extent.
    const auto lastPen = [](const TextFrame& frame) { return layOut("abc\nd", frame).letters.back().pen; };
    EXPECT_EQ(lastPen({0, {}, TextAlign::Left}), (Vec2{0, 20}));
    EXPECT_EQ(lastPen({0, {}, TextAlign::Right}), (Vec2{20, 20}));
    EXPECT_EQ(lastPen({0, {100, 0}, TextAlign::Centre}), (Vec2{45, 20}));
    EXPECT_EQ(lastPen({0, {100, 200}, TextAlign::Left, VerticalAlign::Top}), (Vec2{0, 180}));
    EXPECT_EQ(lastPen({0, {100, 200}, TextAlign::Left, VerticalAlign::Middle}), (Vec2{0, 100}));
}

} // namespace
} // namespace engine
