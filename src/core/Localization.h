#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kavrin {

/// The text of a key in the current language. A key without one stands for itself, and is reported missing.
std::string localizedString(std::string_view key);

/// 0 English, 1 Vietnamese, 2 Russian, 3 Indonesian; any other value counts as 1. Storing it is up to the caller.
void changeLanguage(int language);
int currentLanguage();

/// A clause as it stands after a colon in the current language: with a small first letter, as Vietnamese, Russian and
/// Indonesian have it, or as it is in English.
std::string afterColon(std::string_view clause);

using LocalizedTable = std::map<std::string, std::string, std::less<>>;

/// Reads a language file: lines of the form `"KEY" = "text";`, where \n in a text breaks the line. A line that holds a
/// comment mark anywhere is skipped, and the first entry of a key wins.
LocalizedTable parseLocalizedTable(std::string_view file);

} // namespace kavrin
