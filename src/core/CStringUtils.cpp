/*
 * Replaces, splits and trims text. `split` and the trims return views into the caller's text,
 * which therefore has to outlive them.
 */
#include "core/CStringUtils.h"

#include <algorithm>

namespace kavrin::CStringUtils {

bool replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (pattern.empty())
        return false;
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return true;
}

std::string toString(int value) {
    return std::to_string(value);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without another separator the piece runs to the end of the text. "a,,b" gives the ends
        // 1, 2 and 4; the second equals its start and is skipped.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string_view trimStart(std::string_view text, std::string_view characters) {
    // With nothing left to keep, the search gives `npos`, which `substr` would throw on; the size
    // gives an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimEnd(std::string_view text, std::string_view characters) {
    const auto last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

} // namespace kavrin::CStringUtils
