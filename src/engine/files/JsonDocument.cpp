/*
 * Parses with an iterative reader, so that nesting does not use up the call stack, and receives
 * each number as text in `RawNumber`, which stores it as an int, a double or null.
 */
#include "engine/files/JsonDocument.h"

#include <rapidjson/memorystream.h>

#include <charconv>

namespace engine {

namespace {

template <class Number>
bool readWhole(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // Both checks are needed: "1.5" read as an int succeeds but stops at the point.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

JsonDocument::JsonDocument(std::string_view text) {
    auto read = [&](rapidjson::Document& /*self*/) {
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        return !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError();
    };
    // The parsed value is taken over only if `read` returns true; otherwise the document stays
    // null.
    Populate(read);
}

bool JsonDocument::RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    // "12" becomes an int. "3000000000" overflows one and becomes a double, and "1e999" overflows
    // that too and becomes null.
    if (int whole = 0; readWhole({text, length}, whole))
        return Int(whole);
    double number = 0;
    return readWhole({text, length}, number) ? Double(number) : Null();
}

} // namespace engine
