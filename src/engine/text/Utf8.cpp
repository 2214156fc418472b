#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string encodeUtf8(std::u32string_view letters) {
    return utf8::utf32to8(letters);
}

} // namespace engine
