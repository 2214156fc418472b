/*
 * Reads the attributes of a pugixml tree and turns malformed or out-of-range input into a
 * `MarkupError` that says where it was found.
 */
#include "engine/armature/MarkupElement.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

/// Keeps every number far from the limits of `int`.
constexpr float kLargestNumber = 1e6f;

} // namespace

MarkupElement MarkupElement::parse(pugi::xml_document& document, std::string_view text, std::string_view tag) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw MarkupError("{} at byte {}", result.description(), result.offset);
    // The element is only a handle into `document`, which must outlive it.
    const MarkupElement root = document.document_element();
    if (!root.is(tag))
        throw MarkupError("the first element is not <{}>", tag);
    return root;
}

std::string MarkupElement::word(const char* key) const {
    std::string value = attribute(key).value();
    if (value.empty())
        throw MarkupError("<{}> has no {}", name(), key);
    return value;
}

std::optional<float> MarkupElement::number(const char* key) const {
    if (!has(key))
        return std::nullopt;
    const std::string_view text = attribute(key).value();
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // `from_chars` stops at the first character it cannot use, so the test of `end` refuses
    // "12px". It accepts "nan", which would slip past the size limit because comparisons with it
    // are false.
    if (error != std::errc() || end != text.end() || std::isnan(value) || std::abs(value) > kLargestNumber)
        throw MarkupError("{}=\"{}\" of <{}> is no usable number", key, text, name());
    return value;
}

float MarkupElement::numberFrom(float least, const char* key, float fallback) const {
    const float value = number(key).value_or(fallback);
    // The fallback is tested too, so one below `least` makes the attribute compulsory.
    if (value < least)
        throw MarkupError("{} of <{}> must be at least {}", key, name(), least);
    return value;
}

} // namespace engine
