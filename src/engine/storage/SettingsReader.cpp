#include "engine/storage/SettingsReader.h"

#include "engine/files/JsonDocument.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

namespace {

/// Keeps a flag, number or text. False when the member is dropped: a value of any other kind, a key or text that is not
/// UTF-8 (only UTF-8 goes back to the file), or a key that came before, whose last value is kept.
bool keep(SettingsValues& values, std::string_view key, const rapidjson::Value& value) {
    if (!isUtf8(key) || (value.IsString() && !isUtf8(textOf(value))))
        return false;
    SettingsValue kept;
    if (value.IsBool())
        kept = value.GetBool();
    else if (value.IsNumber())
        kept = value.GetDouble();
    else if (value.IsString())
        kept = std::string(textOf(value));
    else
        return false;
    return values.insert_or_assign(std::string(key), std::move(kept)).second;
}

/// How much of a text is an object of members.
enum class Outline : std::uint8_t {
    /// It does not begin as one.
    None,
    /// It begins as one, but is cut short or damaged from some point on.
    Broken,
    Whole,
};

/// Walks a flat object whose members may not all read, one member at a time: only the outline is checked here, and
/// each key and value is then read on its own. Where the outline breaks, as in a file cut short, the walk ends; each
/// member before that point is whole, since the comma or the brace after it is there.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view json) : text(json) {
        if (text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
    }

    Outline scan(const std::function<void(std::string_view key, std::string_view value)>& onMember) {
        if (!take('{'))
            return Outline::None;
        if (take('}'))
            return atEnd() ? Outline::Whole : Outline::Broken;
        do {
            const std::string_view key = string();
            if (key.empty() || !take(':'))
                return Outline::Broken;
            skipBlanks();
            const std::string_view value = valueText();
            // A number or word that runs to the cut may have lost its end.
            if (value.empty() || !endsMember())
                return Outline::Broken;
            onMember(key, value);
        } while (take(','));
        return take('}') && atEnd() ? Outline::Whole : Outline::Broken;
    }

private:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    static constexpr std::string_view kBlanks = " \t\n\r";
    /// Whatever may not belong to a number or a word.
    static constexpr std::string_view kEnds = " \t\n\r,:{}[]\"";

    void skipBlanks() { at = std::min(text.find_first_not_of(kBlanks, at), text.size()); }

    bool take(char wanted) {
        skipBlanks();
        if (at == text.size() || text[at] != wanted)
            return false;
        ++at;
        return true;
    }

    bool endsMember() {
        skipBlanks();
        return at < text.size() && (text[at] == ',' || text[at] == '}');
    }

    bool atEnd() {
        skipBlanks();
        return at == text.size();
    }

    /// A string with its quotes, whatever its escapes are, or nothing if it does not end.
    std::string_view string() {
        skipBlanks();
        if (at == text.size() || text[at] != '"')
            return {};
        for (std::size_t end = at + 1; end < text.size(); ++end) {
            if (text[end] == '\\')
                ++end;
            else if (text[end] == '"')
                return cut(end + 1);
        }
        return {};
    }

    /// An array or object with all that it holds, or nothing if it does not close.
    std::string_view nested() {
        const std::size_t start = at;
        std::size_t depth = 0;
        while (at < text.size()) {
            const char next = text[at];
            if (next == '"') {
                if (string().empty())
                    return {};
                continue;
            }
            ++at;
            if (next == '[' || next == '{')
                ++depth;
            else if ((next == ']' || next == '}') && --depth == 0)
                return text.substr(start, at - start);
        }
        return {};
    }

    std::string_view valueText() {
        if (at == text.size())
            return {};
        if (text[at] == '"')
            return string();
        if (text[at] == '[' || text[at] == '{')
            return nested();
        return cut(std::min(text.find_first_of(kEnds, at), text.size()));
    }

    std::string_view cut(std::size_t end) {
        const std::string_view piece = text.substr(at, end - at);
        at = end;
        return piece;
    }

    std::string_view text;
    std::size_t at = 0;
};

} // namespace

std::optional<SettingsValues> readSettings(const std::string& json, bool& damaged) {
    damaged = false;
    SettingsValues values;
    if (const JsonDocument document(json); document.IsObject()) {
        for (const auto& member : document.GetObject())
            if (!keep(values, textOf(member.name), member.value))
                damaged = true;
        return values;
    }

    damaged = true;
    const Outline outline = MemberScanner(json).scan([&](std::string_view key, std::string_view value) {
        if (const JsonDocument name(key); name.IsString())
            keep(values, textOf(name), JsonDocument(value));
    });
    return outline == Outline::None ? std::nullopt : std::optional(std::move(values));
}

} // namespace engine
