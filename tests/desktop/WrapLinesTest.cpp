#include "desktop/WrapLines.h"

#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kavrin {
namespace {

TEST(WrapLines, BreaksAtBlanksAndCutsOnlyWordsTooLongForALine) {
    const std::string path = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";
    std::string cyrillic;
    for (int letter = 0; letter < 20; ++letter)
        cyrillic += "ж";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"short enough", "short enough"},
        {"one two three four", "one two three\nfour"},
        {"exactly fifteen", "exactly fifteen"},
        // Blanks at a break go; a break of the text's own stays, with its empty line.
        {"one  two   three    four ", "one two three\nfour"},
        {"Heading:\n\nand more words here", "Heading:\n\nand more words\nhere"},
        // Letters, not bytes: each Cyrillic one is two bytes, a Vietnamese one with its marks three.
        {"Не удаётся запустить Kavrin:", "Не удаётся\nзапустить\nKavrin:"},
        {"Không thể khởi động Kavrin", "Không thể khởi\nđộng Kavrin"},
        // A path is cut after a '/' that fits, or else a '-'; a word with neither where the line is full.
        {"open " + path, "open\n/usr/lib/\nx86_64-linux-\ngnu/dri/\nswrast_dri.so"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmno\npqrstuvwxyz"},
        {"/abcdefghijklmnopqrstu", "/abcdefghijklmn\nopqrstu"},
        {cyrillic, cyrillic.substr(0, 30) + "\n" + cyrillic.substr(30)},
        // What is not UTF-8 does not reach the window as it is.
        {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
    };
    for (const auto& [text, lines] : cases) {
        const std::string wrapped = wrapLines(text, 15);
        EXPECT_EQ(wrapped, lines) << text;
        std::istringstream read(wrapped);
        for (std::string line; std::getline(read, line);) {
            EXPECT_LE(engine::decodeUtf8(line).size(), 15) << line;
        }
    }
}

} // namespace
} // namespace kavrin
