/*
 * Looks up the game's texts by key in the language chosen last. The language number and its parsed
 * table sit in one shared CurrentTexts: changeLanguage replaces both at once and leaves the table
 * empty, and the next localizedString reads and parses that language's file. Since changeLanguage
 * stores no number outside the language list, the other functions index the per-language arrays
 * without a check.
 */
#include "core/Localization.h"

#include "core/CStringUtils.h"
#include "core/ScreenUtils.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/text/Utf8.h"

#include <fmt/core.h>

#include <array>

namespace kavrin {

namespace {

using CStringUtils::trimEnd;
using CStringUtils::trimStart;

// The position is the language number, so kSmallAfterColon must keep the same order and length.
constexpr std::array kLanguageFiles{"Localized_en", "Localized_vi", "Localized_ru", "Localized_in"};
/// Whether a clause after a colon begins with a small letter, for each language.
constexpr std::array kSmallAfterColon{false, true, true, true};
constexpr int kFallbackLanguage = 1;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";

struct CurrentTexts {
    int language = 0;
    /// Empty until the first lookup in this language.
    LocalizedTable localizedTable;
};

std::string fileOf(int language) {
    return ScreenUtils::fileCommon(kLanguageFiles[language]);
}

bool hasCommentMark(std::string_view line) {
    return line.find("/*") != line.npos || line.find("//") != line.npos || line.find("*/") != line.npos;
}

std::string_view trim(std::string_view text, std::string_view characters) {
    return trimEnd(trimStart(text, characters), characters);
}

// For "Go"; the opening quote and the semicolon go first, then everything from the next quote on,
// so a carriage return after the semicolon is dropped too. A quote inside a text ends it.
std::string unquoteText(std::string_view raw) {
    const std::string_view opened = trimEnd(trimStart(trim(raw, kBlanks), kQuote), ";");
    std::string text(opened.substr(0, opened.find(kQuote)));
    CStringUtils::replaceAll(text, "\\n", "\n");
    return text;
}

} // namespace

LocalizedTable parseLocalizedTable(std::string_view file) {
    LocalizedTable table;
    for (const std::string_view line : CStringUtils::split(file, '\n')) {
        const auto equals = line.find('=');
        // With "=" in front there is no key, and equals - 1 would wrap around and take in the
        // whole line.
        if (equals == line.npos || equals == 0 || hasCommentMark(line))
            continue;
        // The byte before the "=" is a blank or the key's closing quote.
        const std::string_view key = trim(trim(line.substr(0, equals - 1), kBlanks), kQuote);
        table.emplace(key, unquoteText(line.substr(equals + 1)));
    }
    return table;
}

std::string localizedString(std::string_view key) {
    auto& [language, table] = service<CurrentTexts>();
    // A file that cannot be read leaves the table empty, so the next lookup tries again.
    if (table.empty())
        table = parseLocalizedTable(files().read(fileOf(language)).value_or(""));
    if (const auto found = table.find(key); found != table.end())
        return found->second;
    files().reportMissing(fmt::format("{}: {}", fileOf(language), key));
    return std::string(key);
}

void changeLanguage(int language) {
    const bool known = language >= 0 && language < std::ssize(kLanguageFiles);
    service<CurrentTexts>() = {known ? language : kFallbackLanguage, {}};
}

int currentLanguage() {
    return service<CurrentTexts>().language;
}

std::string afterColon(std::string_view clause) {
    return kSmallAfterColon[currentLanguage()] ? engine::lowerFirstLetter(clause) : std::string(clause);
}

} // namespace kavrin
