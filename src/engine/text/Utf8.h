#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 come out as the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

constexpr bool isControlCharacter(char32_t letter) {
    return letter < U' ' || (letter >= 0x7f && letter < 0xa0);
}

} // namespace engine
