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

std::string repairUtf8(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
    return repaired;
}

} // namespace engine
