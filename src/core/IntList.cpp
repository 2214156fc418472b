/*
 * Converts between integer lists and their comma-separated text. Both list readers split the text
 * and pass each piece to `parseLeadingInt`; they differ in whether a bad piece fails the whole
 * read or becomes 0.
 */
#include "core/IntList.h"

#include "core/CStringUtils.h"

#include <algorithm>
#include <charconv>

namespace kavrin {

namespace {

// "1,2,3,4,5,6" just reaches this length; "1,2,3,4,5" does not.
constexpr std::size_t kShortestSave = 11;

} // namespace

std::string joinInts(std::span<const int> values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}

bool parseInts(std::string_view text, std::span<int> values) {
    const auto pieces = CStringUtils::split(text, ',');
    if (text.size() < kShortestSave || pieces.size() < values.size())
        return false;
    // Collected aside first, so a bad piece halfway leaves the caller's values untouched.
    std::vector<int> parsed;
    for (const std::string_view piece : std::span(pieces).first(values.size())) {
        const auto value = parseLeadingInt(piece);
        if (!value)
            return false;
        parsed.push_back(*value);
    }
    std::copy(parsed.begin(), parsed.end(), values.begin());
    return true;
}

std::vector<int> parseIntsOrZero(std::string_view text) {
    std::vector<int> values;
    // The 0 holds the place of a bad piece, so later numbers keep their positions.
    for (const std::string_view piece : CStringUtils::split(text, ','))
        values.push_back(parseLeadingInt(piece).value_or(0));
    return values;
}

std::optional<int> parseLeadingInt(std::string_view text) {
    text = CStringUtils::trimStart(text, " \t\n\v\f\r");
    // `from_chars` accepts a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    // Stops at the first non-digit: "12ab" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace kavrin
