/*
 * Copies pugixml's tree into `PropertyList` values that own their strings, so the XML document can
 * go when `parse` returns. Scalars stay text, and a number is read out of it each time an accessor
 * asks. A lookup that finds nothing yields a shared empty value, so lookups can be chained without
 * checks.
 */
#include "engine/files/PropertyList.h"

#include "engine/files/Files.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>

namespace engine {

namespace {

constexpr int kDeepestNesting = 32;

/// Takes the next number from the front of the text, past any braces, commas and blanks.
std::optional<float> takeNumber(std::string_view& text) {
    // With nothing but separators left, the search gives `npos`, which `min` cuts down to the
    // text's length; the parse below then fails on empty text.
    text.remove_prefix(std::min(text.find_first_not_of("{}, \t\r\n"), text.size()));
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` accepts "inf" and "nan", so these have to be turned away here.
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(result.ptr - text.data());
    return value;
}

} // namespace

PropertyList PropertyList::read(const pugi::xml_node& element, int depth) {
    PropertyList value;
    const std::string_view kind = element.name();
    if (kind != "dict" && kind != "array") {
        // A boolean has its value in the element's name, so `true` and `false` are kept as text.
        value.text = kind == "true" || kind == "false" ? kind : element.child_value();
        return value;
    }
    // Bounds the recursion, which the file's nesting drives. The top value has depth 0, and a
    // container at depth 33 reads as empty.
    if (depth > kDeepestNesting)
        return value;

    std::string pendingKey;
    for (const pugi::xml_node& child : element.children()) {
        if (std::string_view(child.name()) == "key") {
            pendingKey = child.child_value();
        } else if (child.type() == pugi::node_element) {
            value.items.push_back(read(child, depth + 1));
            // An array has no `key` elements, so its items get an empty key.
            value.items.back().key = pendingKey;
        }
    }
    return value;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    const pugi::xml_node top = document.child("plist").first_child();
    return top ? std::optional(read(top, 0)) : std::nullopt;
}

std::optional<PropertyList> PropertyList::load(std::string_view asset) {
    // An unreadable file becomes empty text, which does not parse; reporting its name a second
    // time adds nothing.
    auto list = parse(files().read(asset).value_or(""));
    if (!list)
        files().reportMissing(asset);
    return list;
}

const PropertyList& PropertyList::operator[](std::string_view wanted) const {
    // Static because it is returned by reference.
    static const PropertyList absent;
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.key == wanted; });
    return found == items.end() ? absent : *found;
}

bool PropertyList::has(std::string_view wanted) const {
    // An empty key is what marks `absent`, so an entry whose own key is empty does not count
    // either.
    return !(*this)[wanted].key.empty();
}

float PropertyList::asFloat(float fallback) const {
    std::string_view rest = text;
    return takeNumber(rest).value_or(fallback);
}

int PropertyList::asInt(int fallback) const {
    // Converting a float outside the range of int is undefined, so "1e12" gives 2000000000. The
    // fallback passes through a float as well and may be rounded beyond 16777216.
    constexpr float kLimit = 2e9f;
    return static_cast<int>(std::clamp(asFloat(static_cast<float>(fallback)), -kLimit, kLimit));
}

Vec2 PropertyList::asVec2() const {
    const Rect numbers = asRect();
    return {numbers.x, numbers.y};
}

Rect PropertyList::asRect() const {
    std::string_view rest = text;
    const auto next = [&rest] { return takeNumber(rest).value_or(0); };
    // Braces guarantee evaluation from left to right, so "{{1,2},{30,40}}" gives 1, 2, 30, 40.
    // Text that is no number is not skipped: it makes its own and all later places 0.
    return {next(), next(), next(), next()};
}

} // namespace engine
