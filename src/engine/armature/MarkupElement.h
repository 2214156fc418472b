#pragma once

#include <fmt/core.h>
#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// Why a skeleton or an atlas cannot be used. Never leaves the readers.
class MarkupError : public std::runtime_error {
public:
    template <class... Args>
    explicit MarkupError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// An XML element whose attributes are read strictly: a bad value throws `MarkupError`.
class MarkupElement : public pugi::xml_node {
public:
    MarkupElement(pugi::xml_node node) : xml_node(node) {}

    /// Parses `text` into `document` and answers its first element, which must be a `<tag>`.
    static MarkupElement parse(pugi::xml_document& document, std::string_view text, std::string_view tag);

    bool is(std::string_view tag) const { return name() == tag; }
    bool has(const char* key) const { return !attribute(key).empty(); }

    /// An attribute that must be there and not empty.
    std::string word(const char* key) const;
    /// A number of moderate size, if the attribute is there.
    std::optional<float> number(const char* key) const;
    /// As `number`, and at least `least`.
    float numberFrom(float least, const char* key, float fallback) const;
};

} // namespace engine
