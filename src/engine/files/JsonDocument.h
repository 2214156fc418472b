#pragma once

#include <rapidjson/document.h>

#include <string_view>

namespace engine {

/// A RapidJSON document that is safe on any text. The library's own parse overflows the stack on deep nesting, and an
/// integer on extreme exponents.
class JsonDocument : public rapidjson::Document {
public:
    /// Null when the text is not JSON. A number that no double holds never reads as one.
    explicit JsonDocument(std::string_view text);

    /// The reader calls this with the text of each number.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy);
};

/// All of a string value, which may hold zero bytes.
inline std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace engine
