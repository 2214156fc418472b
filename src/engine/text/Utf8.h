#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 come out as the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

/// Whether the bytes are all UTF-8. The halves of surrogate pairs, overlong forms and code points past U+10FFFF are
/// not.
bool isUtf8(std::string_view text);
/// The text with the replacement character in place of each piece that is not UTF-8.
std::string repairUtf8(std::string_view text);

/// The small letter of a capital of the Latin scripts (Vietnamese among them) or of Cyrillic; any other as it is.
char32_t toLowerCase(char32_t letter);
/// The text with its first letter small, if it is such a capital.
std::string lowerFirstLetter(std::string_view text);

constexpr bool isControlCharacter(char32_t letter) {
    return letter < U' ' || (letter >= 0x7f && letter < 0xa0);
}

} // namespace engine
