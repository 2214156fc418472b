/*
 * Checks the path from a file of localized text to the words on screen: the grammar of the file,
 * the choice of file by language number, and the letter case of a clause put after a colon.
 * changeLanguage() sets a language that later calls share, so each check selects its own first.
 */
#include "core/Localization.h"

#include "core/Namespace.h"
#include "engine/files/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kavrin {
namespace {

TEST(Localization, Grammar) {
    // Signs inside quotes belong to the value, "\n" becomes a line break while "\t" stays as
    // written, and a value ends at the next quote. The first of two equal keys wins. A line with a
    // comment mark is dropped whole, even if the mark is inside quotes, but an entry on a line of
    // its own within a block comment is still read.
    const std::pair<const char*, LocalizedTable> cases[] = {
        {R"("A" = "one";)", {{"A", "one"}}},
        {"\t\"A\"=\"one\";\r\n\r\n", {{"A", "one"}}},
        {"A = one;;", {{"A", "one"}}},
        {R"("A" = "x = 1; y\n2\t";)", {{"A", "x = 1; y\n2\\t"}}},
        {R"("A" = "say "no" twice";)", {{"A", "say "}}},
        {R"("A" = "";)", {{"A", ""}}},
        {"\"A\" = \"one\";\n\"A\" = \"two\";", {{"A", "one"}}},
        {"/*\n\"A\" = \"one\";\nB = two; */", {{"A", "one"}}},
        {R"("A" = "http://a.example";)", {}},
        {"no sign\n=\n", {}},
    };
    for (const auto& [file, table] : cases)
        EXPECT_EQ(parseLocalizedTable(file), table) << file;
}

// Vietnamese, Russian and Indonesian begin a clause after a colon with a small letter; English keeps it.
TEST(Localization, AClauseAfterAColonBeginsAsTheLanguageHasIt) {
    // Lowering the first letter has to work on whole UTF-8 letters, not bytes: "Ổ" takes three.
    // "Ё" lies apart from the rest of the Russian alphabet in Unicode and needs its own step. Text
    // that begins with no letter, or is empty, comes back unchanged.
    const struct {
        int language;
        const char* clause;
        const char* after;
    } cases[] = {
        {0, "No permission", "No permission"},
        {1, "Ổ đĩa đã đầy", "ổ đĩa đã đầy"},
        {1, "Đã giữ", "đã giữ"},
        {1, "Ưu tiên", "ưu tiên"},
        {2, "Нет доступа", "нет доступа"},
        {2, "Ёлка", "ёлка"},
        {3, "Tidak ada izin", "tidak ada izin"},
        {3, "Éclair", "éclair"},
        {2, "/dev/null — это не файл", "/dev/null — это не файл"},
        {2, "", ""},
    };
    for (const auto& [language, clause, after] : cases) {
        changeLanguage(language);
        EXPECT_EQ(afterColon(clause), after) << clause;
    }
}

TEST(Localization, FollowsTheLanguageAndReportsWhatIsMissing) {
    const TempFolder assets;
    for (const std::string code : {"en", "vi", "ru", "in"})
        assets.write("common/Localized_" + code, "CODE = " + code);
    files().setAssetFolder(assets.getPath());

    // Numbers outside 0 to 3 fall back to Vietnamese. English comes last because the lookup below
    // depends on it.
    for (const auto& [language, code] : {std::pair{2, "ru"}, {4, "vi"}, {3, "in"}, {-1, "vi"}, {0, "en"}}) {
        changeLanguage(language);
        EXPECT_EQ(localizedString("CODE"), code);
    }
    // Keys are case-sensitive. One that is not found serves as its own text and is reported with
    // the file of the current language.
    EXPECT_EQ(localizedString("code"), "code");
    EXPECT_THAT(files().getMissing(), testing::ElementsAre("common/Localized_en: code"));
}

} // namespace
} // namespace kavrin
