#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    return utf8::utf8to32(repairUtf8(text));
}

std::string encodeUtf8(std::u32string_view letters) {
    return utf8::utf32to8(letters);
}

bool isUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

char32_t toLowerCase(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    const bool even = letter % 2 == 0;
    // In Latin Extended-A, each small letter follows its capital, but for two runs where it is the other way round.
    const bool capitalFirst =
        (within(0x100, 0x137) || within(0x14a, 0x177)) ? even : (within(0x139, 0x148) || within(0x179, 0x17e)) && !even;
    if (within(U'A', U'Z') || (within(0xc0, 0xde) && letter != 0xd7) || within(0x410, 0x42f))
        return letter + 0x20;
    if (within(0x400, 0x40f))
        return letter + 0x50;
    // The horned O and U of Vietnamese, and the letters of Latin Extended Additional, such as Ổ.
    const bool extendedCapital = (within(0x1e00, 0x1e95) || within(0x1ea0, 0x1eff)) && even;
    if (capitalFirst || extendedCapital || letter == 0x1a0 || letter == 0x1af)
        return letter + 1;
    return letter;
}

std::string lowerFirstLetter(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    if (!letters.empty())
        letters.front() = toLowerCase(letters.front());
    return encodeUtf8(letters);
}

std::string repairUtf8(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
    return repaired;
}

} // namespace engine
