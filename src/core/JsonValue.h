#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

/// A read-only view of untrusted JSON. Whatever is missing, malformed or of another type is simply absent, so lookups
/// can be chained: `reply["user"]["name"].asString()`.
class JsonValue {
public:
    /// Safe at any depth of nesting.
    static JsonValue parse(std::string_view text);

    bool isObject() const;
    bool isArray() const;

    JsonValue operator[](std::string_view member) const;
    /// Empty unless this is an array.
    std::vector<JsonValue> elements() const;

    /// Only a whole number that fits.
    std::optional<int> asInt() const;
    std::optional<std::string> asString() const;

private:
    JsonValue() = default;
    explicit JsonValue(std::shared_ptr<const void> node) : node(std::move(node)) {}

    /// The parser's value, or null when absent; it shares the ownership of its document.
    std::shared_ptr<const void> node;
};

} // namespace kavrin
