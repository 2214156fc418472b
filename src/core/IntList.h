#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text form of every stored board: decimal integers joined by ",". Readers skip empty pieces.

namespace kavrin {

std::string joinInts(std::span<const int> values);

/// Fills `values` from the start of a stored text and ignores what is left over. Fails, leaving `values` alone, on a
/// text too short to be a save, on too few pieces and on a piece that is not a number.
bool parseInts(std::string_view text, std::span<int> values);

/// Every piece of the text; one that is not a number reads as 0.
std::vector<int> parseIntsOrZero(std::string_view text);

/// The integer that the text starts with, after any blanks and a sign; none if there is none or it does not fit.
std::optional<int> parseLeadingInt(std::string_view text);

} // namespace kavrin
