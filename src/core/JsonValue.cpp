/*
 * Wraps the parser's tree in small handles that can be copied and kept freely. `parse` makes the
 * root, and each lookup returns a handle to a child that shares ownership of the whole document,
 * so a child stays valid after its parent handle is gone.
 */
#include "core/JsonValue.h"

#include "core/Namespace.h"
#include "engine/files/JsonDocument.h"

namespace kavrin {

namespace {

// The node must not be null; callers test it first.
const rapidjson::Value& valueOf(const std::shared_ptr<const void>& node) {
    return *static_cast<const rapidjson::Value*>(node.get());
}

} // namespace

JsonValue JsonValue::parse(std::string_view text) {
    // Converted to the parser's value type before the type is erased, because `valueOf` casts back
    // to exactly that type.
    return JsonValue(std::shared_ptr<const rapidjson::Value>(std::make_shared<JsonDocument>(text)));
}

bool JsonValue::isObject() const {
    return node && valueOf(node).IsObject();
}

bool JsonValue::isArray() const {
    return node && valueOf(node).IsArray();
}

// A linear search in which the first of several equal names wins.
JsonValue JsonValue::operator[](std::string_view member) const {
    if (isObject())
        for (const auto& candidate : valueOf(node).GetObject())
            if (textOf(candidate.name) == member)
                return JsonValue({node, &candidate.value});
    return {};
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> list;
    if (isArray())
        for (const auto& element : valueOf(node).GetArray())
            list.push_back(JsonValue({node, &element}));
    return list;
}

std::optional<int> JsonValue::asInt() const {
    // 1.5 and 3000000000 both fail this test.
    if (!node || !valueOf(node).IsInt())
        return std::nullopt;
    return valueOf(node).GetInt();
}

std::optional<std::string> JsonValue::asString() const {
    if (!node || !valueOf(node).IsString())
        return std::nullopt;
    return std::string(textOf(valueOf(node)));
}

} // namespace kavrin
