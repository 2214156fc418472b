/*
 * Wraps text by code points: `wrapLines` decodes it and splits it at its own breaks, and
 * `wrapParagraph` fills lines word by word, with `cutOf` dividing words longer than a line.
 */
#include "desktop/WrapLines.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace kavrin {

namespace {

/// Where a word that fills more than a line is cut: after its last '/' there, or else its last '-', or else where the
/// line is full.
std::size_t cutOf(std::u32string_view word, std::size_t width) {
    const std::u32string_view line = word.substr(0, width);
    // With a width of 10, `/home/user/games` is cut after `/home/`. A mark at the very start does
    // not count, as it would stand alone on a line.
    for (const char32_t mark : {U'/', U'-'})
        if (const std::size_t at = line.rfind(mark); at != std::u32string_view::npos && at > 0)
            return at + 1;
    return width;
}

void wrapParagraph(std::u32string_view paragraph, std::size_t width, std::u32string& lines) {
    std::u32string line;
    const auto endLine = [&] {
        lines += line;
        lines += U'\n';
        line.clear();
    };
    while (!paragraph.empty()) {
        const std::size_t blank = std::min(paragraph.find(U' '), paragraph.size());
        std::u32string_view word = paragraph.substr(0, blank);
        paragraph.remove_prefix(std::min(blank + 1, paragraph.size()));
        if (word.empty())
            continue;
        if (!line.empty() && line.size() + 1 + word.size() > width)
            endLine();
        // `line` is empty whenever this loop is entered, since the check above has ended it, so
        // overwriting it loses nothing.
        while (word.size() > width) {
            const std::size_t cut = cutOf(word, width);
            line = word.substr(0, cut);
            endLine();
            word.remove_prefix(cut);
        }
        if (!line.empty())
            line += U' ';
        line += word;
    }
    // The last line gets no break here; `wrapLines` adds one only where the text had it.
    lines += line;
}

} // namespace

std::string wrapLines(std::string_view text, std::size_t width) {
    // At width 0 a long word would be cut by nothing, and its loop would never end.
    width = std::max<std::size_t>(width, 1);
    const std::u32string letters = engine::decodeUtf8(text);
    std::u32string_view rest = letters;
    std::u32string lines;
    for (;;) {
        const std::size_t end = rest.find(U'\n');
        wrapParagraph(rest.substr(0, end), width, lines);
        if (end == std::u32string_view::npos)
            break;
        lines += U'\n';
        rest.remove_prefix(end + 1);
    }
    return engine::encodeUtf8(lines);
}

} // namespace kavrin
