#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plain work on texts.
namespace kavrin::CStringUtils {

/// False only for an empty pattern. What is put in is not searched again.
bool replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

std::string toString(int value);

/// The pieces between the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The text without any of `characters` at that end.
std::string_view trimStart(std::string_view text, std::string_view characters);
std::string_view trimEnd(std::string_view text, std::string_view characters);

} // namespace kavrin::CStringUtils
