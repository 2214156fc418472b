#pragma once

#include "engine/math/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
} // namespace pugi

namespace engine {

/// A value of an XML property list: a dictionary, an array or a scalar. What is absent reads as empty or as the
/// default.
class PropertyList {
public:
    /// The top value of an asset; one that is missing or malformed is reported.
    static std::optional<PropertyList> load(std::string_view asset);
    static std::optional<PropertyList> parse(std::string_view xml);

    const PropertyList& operator[](std::string_view wanted) const;
    bool has(std::string_view wanted) const;
    /// The values of a dictionary or an array, in the file's order.
    const std::vector<PropertyList>& getItems() const { return items; }
    /// The key that this value has in its dictionary.
    const std::string& getKey() const { return key; }

    const std::string& asText() const { return text; }
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool() const { return text == "true" || asFloat() != 0; }
    /// From the form "{x,y}".
    Vec2 asVec2() const;
    /// From the form "{{x,y},{width,height}}".
    Rect asRect() const;

private:
    static PropertyList read(const pugi::xml_node& element, int depth);

    std::string key;
    std::string text;
    std::vector<PropertyList> items;
};

} // namespace engine
