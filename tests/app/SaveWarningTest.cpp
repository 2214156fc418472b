/*
 * Checks what the player is told when saved progress can't be read or written: the words, the
 * language, how often a notice shows and for how long. The tests bring the trouble about on a real
 * data folder, with a folder in the way, a limit on file size, an unreadable file or JSON cut
 * short, then run frames through a Player while Sightings watches the labels. Writing goes on
 * apart from the frames, so the tests call waitForDisk() before they touch the file or rely on the
 * outcome of a write. The frame hooks belong to the Player and last through its restarts.
 */
#include "app/SaveWarning.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsReader.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "menus/GUILanguage.h"
#include "support/FileSizeLimit.h"
#include "support/Player.h"
#include "support/SlowDisk.h"
#include "support/UnreadableFile.h"
#include "ui/Toast.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

using namespace kavrin;

namespace {

namespace fs = std::filesystem;

const std::string kKept =
    "Some or all of your saved progress could not be read. A copy of the file was kept as settings.json.bad";
// The cause after the colon is the wording for EFBIG, because the tests provoke this failure, and
// the one below, with a FileSizeLimit.
const std::string kNotKept = "Some or all of your saved progress could not be read, and no copy of the file could be "
                             "kept, so nothing will be saved:\nThe file would be larger than the system allows";
const std::string kFailed = "The game can't be saved:\nThe file would be larger than the system allows";

/// While it lives, a folder stands at the name of the settings file's temporary file, so that every write fails.
class BlockedWrite {
public:
    explicit BlockedWrite(const TempFolder& data) : folder(data.pathOf("settings.json.tmp")) {
        // Lets a write that is under way finish with its temporary file first, so that the folder
        // does not collide with it.
        settings().waitForDisk();
        fs::create_directory(folder);
    }
    // A copy would remove the folder at the end of its own life, while the original still counts
    // on it.
    BlockedWrite(const BlockedWrite&) = delete;
    BlockedWrite& operator=(const BlockedWrite&) = delete;
    ~BlockedWrite() {
        // A write begun during the block has to meet the folder; were the folder removed first,
        // that write might still succeed.
        settings().waitForDisk();
        fs::remove(folder);
    }

private:
    std::string folder;
};

/// Counts how often each text watched comes into view whole, alone in a label or with others, and how long it stays.
class Sightings {
public:
    // Takes over the player's afterFrame hook, so only the newest Sightings of a player goes on
    // counting. The hook keeps a pointer to this object, which therefore has to stay in place and
    // alive for as long as frames run. Frames that passed before it was made are not counted.
    Sightings(Player& player, std::vector<std::string> watched) {
        // A text given twice gets one entry, as try_emplace leaves an existing one alone.
        for (std::string& text : watched)
            texts.try_emplace(std::move(text));
        player.afterFrame = [this, &player] {
            const std::vector<std::string> shown = player.getTexts();
            for (auto& [text, seen] : texts) {
                // Looks for the text inside each label, so a notice is found among other lines
                // too, and a test may watch for just the beginning of a longer one.
                const bool now = std::ranges::any_of(
                    shown, [&text](const std::string& label) { return label.find(text) != std::string::npos; });
                // Counts arrivals, not frames, and needs the previous frame's `showing`, so it
                // must come before that is overwritten. A text seen in frames 2 to 5 and again in
                // frame 8 gives a count of 2 and a longest stay of 4 frames.
                seen.count += now && !seen.showing;
                seen.showing = now;
                seen.frames = now ? seen.frames + 1 : 0;
                seen.mostFrames = std::max(seen.mostFrames, seen.frames);
            }
        };
    }

    // at() throws for a text that is not watched, so a misspelt one fails the test instead of
    // passing as never seen.
    int count(const std::string& text) const { return texts.at(text).count; }
    bool showing(const std::string& text) const { return texts.at(text).showing; }
    /// The longest it stayed in view at a time.
    float longest(const std::string& text) const {
        return static_cast<float>(texts.at(text).mostFrames) * Player::kFrameTime;
    }

private:
    // What is known of one text after the latest frame.
    struct Seen {
        int count = 0;
        bool showing = false;
        // Length of the present stay, back to 0 as soon as the text is out of view.
        int frames = 0;
        int mostFrames = 0;
    };
    std::map<std::string, Seen> texts;
};

/// The visible label that shows the text, with others or alone.
const Label* findShowing(const std::string& text) {
    // Held in a std::function so that the lambda can call itself for the children. A hidden node
    // hides its whole branch, and the result is null if no visible label has the text.
    std::function<const Label*(const Node&)> find = [&](const Node& node) -> const Label* {
        if (!node.isVisible())
            return nullptr;
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getText().find(text) != text.npos)
            return label;
        for (const auto& child : node.getChildren())
            if (const Label* found = find(*child))
                return found;
        return nullptr;
    };
    return find(stage().getRoot());
}

// Tests two opposite corners in world coordinates, which is enough for a label that is not turned.
bool isInView(const Label& label) {
    const Rect view = Rect::of(viewSize());
    return view.contains(label.toWorld({0, 0})) && view.contains(label.toWorld(label.getContentSize().at(1, 1)));
}

/// As long as a notice takes to read at a calm pace, with a path in it written down: 0.06 s a letter, and at least 5 s.
float calmReadingTime(const std::string& notice) {
    // Counts decoded characters instead of bytes, since a Cyrillic letter takes two bytes in UTF-8
    // and a Russian notice would otherwise seem to need twice the time. Line breaks are not read
    // and do not count.
    const auto letters =
        std::ranges::count_if(engine::decodeUtf8(notice), [](char32_t letter) { return letter != U'\n'; });
    // A notice of 50 letters would need 3 s and is given 5; one of 100 letters is given 6.
    return std::max(5.0f, 0.06f * static_cast<float>(letters));
}

/// Cuts the settings file off in a member that follows all the others: what was stored before reads, and the file is
/// damaged.
std::string cutOff(std::string json) {
    // Drops the closing brace and what follows it. The text has to contain a brace and at least
    // one member, since the next step puts a comma after the last one.
    json.resize(json.rfind('}'));
    // Cuts the white space left after the last member and appends one more without closing the
    // object: a file that ends in `"a": 1` and a brace now ends in `"a": 1,` and `"zz": 12`.
    json.replace(json.find_last_not_of(" \n") + 1, std::string::npos, ",\n    \"zz\": 12");
    return json;
}

// Goes through failure, success, failure and success again. A run of failures counts as one event,
// and only a write that succeeds makes the next failure worth telling.
TEST(SaveWarningTest, AFailedWriteIsToldOnceUntilAWriteSucceeds) {
    Player player;
    const std::string told = "The game can't be saved:\nA folder named settings.json.tmp is in the way";
    const Sightings seen(player, {told});
    // A game in play flushes again and again, and each flush tries the failed write again: here one write a frame.
    player.beforeFrame = [] {
        settings().flush();
        settings().waitForDisk();
    };

    {
        const BlockedWrite blocked(player.getDataFolder());
        settings().setInt("probe", 1);
        // Long enough for the notice to come and go while a write fails in each frame; a second
        // showing would raise the count.
        player.wait(12);
        EXPECT_EQ(seen.count(told), 1);
        EXPECT_FALSE(seen.showing(told));
    }

    // The folder has gone with the block, so the flush of the next frame succeeds, and that allows
    // the notice to be told again.
    settings().setInt("probe", 2);
    player.step();
    EXPECT_FALSE(settings().getWriteHealth().error);
    EXPECT_THAT(player.getDataFolder().read("settings.json"), testing::HasSubstr("\"probe\": 2"));

    {
        const BlockedWrite blocked(player.getDataFolder());
        settings().setInt("probe", 3);
        // Ends while the notice is still in view, which the last part of the test needs.
        player.wait(1);
        EXPECT_EQ(seen.count(told), 2);
        EXPECT_TRUE(seen.showing(told));
    }

    // A write that succeeds while it shows makes it untrue: it is taken down, as it fades.
    settings().setInt("probe", 4);
    // Far less than the five seconds or more that a notice stays by itself, so it can only have
    // gone because the write succeeded.
    player.wait(0.2f);
    EXPECT_FALSE(seen.showing(told));
    EXPECT_EQ(seen.count(told), 2);
}

// Checks the wording directly, without running a frame: each error code is described once as a
// failed write and once as a failed read, in both languages.
TEST(SaveWarningTest, CommonCausesAreToldInThePlayersLanguage) {
    const Player player;
    // A code with no words of its own, for which the system's message is expected in both roles.
    const std::error_code other(EIO, std::generic_category());
    // In English and in Russian; none stands for the system's words.
    using Words = std::array<std::string, 2>;
    const Words noPermission{"No permission, or the disk is read-only", "Нет доступа или диск только для чтения"};
    const Words full{"The disk is full, or your quota is used up", "Диск заполнен или исчерпана квота"};
    const Words noFolder{"The data folder is gone, or is not a folder", "Папки данных нет или это не папка"};
    const Words mayNotRead{"You have no permission to read the file", "Нет прав на чтение файла"};
    const Words notAFile{"settings.json is not a file", "settings.json — это не файл"};
    // A read fails for no full or read-only disk, so the system's words stand for those.
    const struct {
        // Codes of the generic and of the system category are mixed, as the description must not
        // depend on which of them an error arrives in.
        std::error_code error;
        Words writing, reading;
    } cases[]{
        {{EACCES, std::generic_category()}, noPermission, mayNotRead},
        // As the standard library's file calls report it.
        {{EPERM, std::system_category()}, noPermission, mayNotRead},
        {{EROFS, std::generic_category()}, noPermission, {}},
        {{ENOSPC, std::generic_category()}, full, {}},
        {{EDQUOT, std::generic_category()}, full, {}},
        {{ENOENT, std::generic_category()}, noFolder, {}},
        {{ENOTDIR, std::system_category()}, noFolder, {}},
        {{EFBIG, std::generic_category()},
         {"The file would be larger than the system allows", "Файл получился бы больше, чем разрешает система"},
         {}},
        // What stands in the way of a write is a folder at the name of the temporary file.
        {{EISDIR, std::generic_category()},
         {"A folder named settings.json.tmp is in the way", "Мешает папка с именем settings.json.tmp"},
         notAFile},
        {{ENOTSUP, std::generic_category()}, {}, notAFile},
        {other, {}, {}},
    };
    for (const auto& [error, writing, reading] : cases) {
        for (const int column : {0, 1}) {
            // The second column of the words is Russian, whose language number is 2, not 1.
            changeLanguage(column == 0 ? 0 : 2);
            // An empty entry stands for the message that the error code itself supplies, whichever
            // language is chosen.
            const auto orSystem = [&error](const std::string& text) { return text.empty() ? error.message() : text; };
            EXPECT_EQ(describeFileError(error), orSystem(writing.at(column))) << error.value();
            EXPECT_EQ(describeReadError(error), orSystem(reading.at(column))) << error.value();
        }
    }
}

// A file that could not be read may hold good progress, so it must stay as it is while the game
// goes on in memory.
TEST(SaveWarningTest, AFileThatMayNotBeReadIsToldOnceAndNeverWritten) {
    Player player;
    // Puts a file on the disk whose content can be compared at the end.
    settings().setInt("probe", 1);
    settings().flush();
    settings().waitForDisk();
    const std::string path = player.getDataFolder().getPath() + "/settings.json";
    const std::string before = player.getDataFolder().read("settings.json");
    {
        // The file is unreadable only while the restart reads it. Afterwards a write could go
        // through, so the unchanged content at the end shows that the store itself holds back.
        const UnreadableFile unreadable(path);
        player.restart();
    }
    const std::string told =
        "Your saved progress can't be read, so nothing will be saved:\nYou have no permission to read the file";
    const Sightings seen(player, {told});
    // Asks for a save in each frame, which gives the store plenty of chances to overwrite the file
    // or to repeat the notice.
    player.beforeFrame = [] { settings().flush(); };
    settings().setInt("probe", 2);
    player.wait(12);
    EXPECT_EQ(seen.count(told), 1);
    // The new value is kept in memory even though it is not to reach the disk.
    EXPECT_EQ(settings().getInt("probe"), 2);
    settings().waitForDisk();
    EXPECT_EQ(player.getDataFolder().read("settings.json"), before);
}

TEST(SaveWarningTest, AFileNotAllReadIsToldOnceInThePlayersLanguageAndWhatWasReadPlaysOn) {
    Player player;
    // Stores the language as already chosen, so that after the damage it can be told whether these
    // values were read back.
    player.restart([] {
        store(keys::language, 2);
        store(keys::showLanguage, true);
        store(keys::countPlayAllTime, 9);
    });
    settings().waitForDisk();
    // The stored values come before the cut, so they can still be read although the file as a
    // whole is damaged.
    const std::string damaged = cutOff(player.getDataFolder().read("settings.json"));
    player.getDataFolder().write("settings.json", damaged);
    player.restart();

    const std::string told = "Не удалось прочитать часть сохранений или все. Копия файла сохранена как "
                             "settings.json.bad";
    const Sightings seen(player, {told});
    player.wait(12);
    EXPECT_EQ(seen.count(told), 1);
    // The language screen would be on top if the stored choice had been lost.
    EXPECT_FALSE(player.isOnTop<GUILanguage>());
    EXPECT_EQ(load(keys::language), 2);
    // A lower bound, since the game may raise the count itself; a lost value would start again
    // from nothing.
    EXPECT_GE(load(keys::countPlayAllTime), 9);
    EXPECT_EQ(player.getDataFolder().read("settings.json.bad"), damaged);
    settings().waitForDisk();
    // Begins as true, so that the check below passes only if readSettings() really clears it.
    bool damagedNow = true;
    // The copy has preserved the damaged content, so the file proper may be written anew, and has
    // to be whole again.
    EXPECT_TRUE(engine::readSettings(player.getDataFolder().read("settings.json"), damagedNow));
    EXPECT_FALSE(damagedNow);

    // The same Sightings goes on counting through this restart: the file now reads without damage,
    // and the notice must not come back.
    player.restart();
    player.wait(6);
    EXPECT_EQ(seen.count(told), 1);
}

TEST(SaveWarningTest, ANoticeOverTheLanguageScreenShowsAgainOnceInTheLanguageChosenIfItStillHolds) {
    // Declared outside the loop so that a case can begin the limit in its lambda and the loop can
    // end it later.
    std::optional<FileSizeLimit> limit;
    // Waits for the disk as its last step, so that the failure is already known when the first
    // frame runs.
    const auto failWrites = [&limit](Player& /*player*/) {
        limit.emplace();
        settings().setInt("probe", 1);
        settings().flush();
        settings().waitForDisk();
    };
    /// How the saves fare until the choice: a write that fails is tried again with the choice's own.
    enum class Saves { Fail, SucceedBefore, SucceedWithTheChoice };
    // Each `damage` has to leave the player on the language screen. In the last two cases the
    // Russian text is only the beginning of the notice: it must not appear at all, so the shorter
    // text catches it whatever the cause behind it.
    const struct {
        const char* what;
        std::function<void(Player&)> damage;
        std::string english, russian;
        Saves saves = Saves::Fail;
    } cases[]{
        {"a file that may not be read",
         [](Player& player) {
             const UnreadableFile unreadable(player.getDataFolder().getPath() + "/settings.json");
             player.restart();
         },
         "Your saved progress can't be read, so nothing will be saved:\nYou have no permission to read the file",
         "Не удаётся прочитать сохранения, поэтому игра не будет сохраняться:\nнет прав на чтение файла"},
        {"a file cut off before the language",
         [](Player& player) {
             // Breaks off in the middle of the key for the language, so the count before it can be
             // read, but the language has to be asked for.
             player.getDataFolder().write("settings.json", "{\n    \"countPlayAllTime\": 3,\n    \"langu");
             player.restart();
         },
         kKept, "Не удалось прочитать часть сохранений или все. Копия файла сохранена как settings.json.bad"},
        // Such as a data folder that the player may not write.
        {"a save that fails", failWrites, kFailed,
         "Не удаётся сохранить игру:\nфайл получился бы больше, чем разрешает система"},
        // Then nothing of it is told again.
        {"a save that fails, and then one that succeeds", failWrites, kFailed, "Не удаётся сохранить игру",
         Saves::SucceedBefore},
        {"a save that fails, and then the choice's", failWrites, kFailed, "Не удаётся сохранить игру",
         Saves::SucceedWithTheChoice},
    };
    for (const auto& [what, damage, english, russian, saves] : cases) {
        SCOPED_TRACE(what);
        Player player;
        settings().waitForDisk();
        damage(player);
        ASSERT_TRUE(player.isOnTop<GUILanguage>());
        // Made after the damage, so counting begins with the language screen already open.
        const Sightings seen(player, {english, russian});
        player.wait(3);
        EXPECT_EQ(seen.count(english), 1);

        // A flag only tries a language; the choice is made with OK.
        player.tapButton(GUILanguage::kFirstFlagId + 2);
        player.wait(1);
        // Trying a flag must not tell the notice again; only the choice itself does that.
        EXPECT_EQ(seen.count(russian), 0);
        // Both variants that succeed need the limit gone. They differ in which write comes first:
        // the one made here, or the one that the choice makes.
        if (saves != Saves::Fail)
            limit.reset();
        if (saves == Saves::SucceedBefore) {
            settings().setInt("probe", 2);
            settings().flush();
            // The success has to be complete before OK is tapped, or this case would turn into the
            // next one.
            ASSERT_TRUE(settings().waitForDisk());
        }
        // So that the choice's save is still under way for many frames after the screen has gone.
        settings().setDisk(slowDisk());
        player.tapButton(GUILanguage::kOkId);
        // Frames go on while the slow write runs, so the screen closes and the notice is dealt
        // with before the result is known.
        while (settings().getWriteHealth().writing)
            player.step();
        // Reads as a condition: in the case where the choice's own save succeeds, no error may be
        // left. In the others either result is accepted.
        EXPECT_TRUE(!settings().getWriteHealth().error || saves != Saves::SucceedWithTheChoice);
        // A notice that the game can't be saved does not stay over the lobby once a save has succeeded.
        player.wait(0.2f);
        // While saves still fail, the English notice may remain for the moment; otherwise it must
        // be gone within these 0.2 s.
        EXPECT_TRUE(saves == Saves::Fail || !seen.showing(english));
        player.wait(12);
        EXPECT_EQ(seen.count(english), 1);
        // The Russian notice appears once, and only where the trouble still holds after the
        // choice.
        EXPECT_EQ(seen.count(russian), saves == Saves::Fail ? 1 : 0);
        // For the cases that keep failing: a limit left in place would stop the next player's
        // files from being written.
        limit.reset();
    }
}

// Two troubles arise close together in each case. The notices must not overlap, must come in the
// order in which the troubles arose, and must each get their full time.
TEST(SaveWarningTest, NoticesMadeWhileOneShowsFollowItEachForItsTimeTheEarliestFirst) {
    const std::string kept = kKept;
    const std::string notKept = kNotKept;
    const std::string failed = kFailed;
    std::optional<FileSizeLimit> limit;
    const struct {
        const char* what;
        std::function<void(Player&)> make;
        std::string first, second;
    } cases[]{
        {"a damaged file whose copy was kept, on a disk where the first save fails",
         [&limit](Player& player) {
             player.getDataFolder().write("settings.json", cutOff(player.getDataFolder().read("settings.json")));
             // The function given to restart() runs after the file has been read and copied but
             // before the first save. The copy therefore succeeds and the save fails, which gives
             // the two notices in that order.
             player.restart([&limit] { limit.emplace(); });
             settings().waitForDisk();
         },
         kept, failed},
        {"a damaged file whose copy was kept, and a save that fails while it is told",
         [&limit](Player& player) {
             player.getDataFolder().write("settings.json", cutOff(player.getDataFolder().read("settings.json")));
             player.restart();
             // Lets the first notice come into view, so that the second trouble arises while it is
             // being read.
             player.wait(1);
             limit.emplace();
             settings().setInt("probe", 1);
             settings().flush();
             settings().waitForDisk();
         },
         kept, failed},
        {"a failed save, and then a damaged file read where no copy can be kept",
         [&limit](Player& player) {
             const TempFolder& data = player.getDataFolder();
             // Written before the limit begins, as the limit would stop this file too.
             data.write("elsewhere/settings.json", cutOff(data.read("settings.json")));
             limit.emplace();
             settings().setInt("probe", 1);
             settings().flush();
             settings().waitForDisk();
             player.wait(1);
             // Opens another folder while the limit still holds: the damaged file there is read,
             // but no copy of it can be made.
             settings().open(data.pathOf("elsewhere"));
         },
         failed, notKept},
    };
    for (const auto& [what, make, first, second] : cases) {
        SCOPED_TRACE(what);
        Player player;
        settings().waitForDisk();
        // Made before the trouble here, unlike in the other tests, so that frames run inside
        // `make` are counted too.
        const Sightings seen(player, {first, second});
        make(player);
        ASSERT_TRUE(player.waitUntil([&] { return seen.showing(first); }, 3));
        EXPECT_FALSE(seen.showing(second));
        // The label can be used without a null check, since the notice was seen in the frame just
        // run.
        EXPECT_TRUE(isInView(*findShowing(first)));
        // The second notice gets one second more than the first needs, so it may neither push the
        // first out nor leave a long gap.
        ASSERT_TRUE(player.waitUntil([&] { return seen.showing(second); }, calmReadingTime(first) + 1));
        EXPECT_FALSE(seen.showing(first));
        EXPECT_TRUE(isInView(*findShowing(second)));

        // Leaves time after the second notice has gone, so that a repeat of either would be
        // counted.
        player.wait(calmReadingTime(second) + 6);
        EXPECT_EQ(seen.count(first), 1);
        EXPECT_EQ(seen.count(second), 1);
        // Each is there as long as it would be alone.
        EXPECT_GE(seen.longest(first), calmReadingTime(first));
        EXPECT_GE(seen.longest(second), calmReadingTime(second));
        limit.reset();
    }
}

// Covers both directions: the game's own toast may replace a notice, which then comes back, but a
// notice may not replace the game's toast.
TEST(SaveWarningTest, ANoticeThatAToastOfTheGamesOwnCutsShortIsToldAgainOnceItHasGoneAndCutsNoneShort) {
    const std::string kept = kKept;
    const std::string own = "A toast of the game's own";
    Player player;
    settings().waitForDisk();
    const Sightings seen(player, {kept, own});
    player.getDataFolder().write("settings.json", cutOff(player.getDataFolder().read("settings.json")));
    player.restart();
    ASSERT_TRUE(player.waitUntil([&] { return seen.showing(kept); }, 3));
    // Much less than the notice's full time, so the toast below does cut it short.
    player.wait(1);
    Toast::makeToast(2, own);
    player.step();
    EXPECT_FALSE(seen.showing(kept));
    EXPECT_TRUE(seen.showing(own));

    // Two seconds for the game's toast, and some to spare for the notice to return.
    ASSERT_TRUE(player.waitUntil([&] { return seen.showing(kept); }, 4));
    EXPECT_GE(seen.longest(own), 2);
    player.wait(8);
    // Once cut short and once in full.
    EXPECT_EQ(seen.count(kept), 2);
    // The longest stay is measured, so the one second of the first showing does no harm.
    EXPECT_GE(seen.longest(kept), 5);

    // A notice that comes while the game's own toast shows waits for it.
    Toast::makeToast(2, own);
    {
        const FileSizeLimit limit;
        settings().setInt("probe", 1);
        settings().flush();
        settings().waitForDisk();
        // One frame while the failure stands, so that the notice is due while the toast is in
        // view.
        player.step();
    }
    const std::string failed = kFailed;
    // Replaces the hook of the Sightings above, which stops counting here, so the counts for the
    // toast start afresh.
    const Sightings after(player, {own, failed});
    ASSERT_TRUE(player.waitUntil([&] { return after.showing(failed); }, 4));
    EXPECT_EQ(after.count(own), 1);
    // Less than the toast's two seconds, because it was already showing before this Sightings
    // began to count.
    EXPECT_GE(after.longest(own), 1.5);
}

// With no copy to fall back on, the damaged file is the only record left, so nothing may be
// written over it for as long as the game runs.
TEST(SaveWarningTest, ADamagedFileOfWhichNoCopyCanBeKeptIsToldSoInThePlayersLanguageAndWhatWasReadPlaysOn) {
    const struct {
        int language;
        std::string told;
    } cases[]{
        {0, kNotKept},
        {2, "Не удалось прочитать часть сохранений или все, а копию файла сделать не получилось, поэтому игра не "
            "будет сохраняться:\nфайл получился бы больше, чем разрешает система"},
    };
    for (const auto& [language, told] : cases) {
        SCOPED_TRACE(language);
        Player player;
        player.restart([language] {
            store(keys::language, language);
            store(keys::showLanguage, true);
            store(keys::countPlayAllTime, 9);
        });
        settings().waitForDisk();
        const std::string damaged = cutOff(player.getDataFolder().read("settings.json"));
        player.getDataFolder().write("settings.json", damaged);
        std::optional<FileSizeLimit> limit(std::in_place);
        // The limit holds while the file is read and the copy is tried, and is lifted before the
        // first save. Later writes could succeed, so if the file stays as it is, the store has
        // refrained by itself.
        player.restart([&limit] { limit.reset(); });

        const Sightings seen(player, {told});
        // One request to save in each frame, none of which may reach the disk.
        player.beforeFrame = [] { settings().flush(); };
        player.wait(12);
        EXPECT_EQ(seen.count(told), 1);
        EXPECT_GE(seen.longest(told), calmReadingTime(told));
        EXPECT_EQ(load(keys::language), language);
        EXPECT_GE(load(keys::countPlayAllTime), 9);
        settings().waitForDisk();
        // Compares the whole folder, so a half-written copy or a leftover temporary file would
        // fail the test as surely as a changed settings file.
        EXPECT_EQ(player.getDataFolder().list(),
                  (std::map<std::string, std::optional<std::string>>{{"settings.json", damaged}}));
    }
}

// The settings file is a link here. The copy is made beside the file that the link leads to, and
// the notice has to say where that is.
TEST(SaveWarningTest, ACopyKeptOutsideTheDataFolderIsToldByItsWholePath) {
    const TempFolder elsewhere;
    // Longer than a line of the toast.
    const std::string far = "a-folder-with-a-rather-long-name/and-one-more-in-it/kavrin.json";
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside ? "a link out of the data folder" : "a link from the data folder into itself");
        Player player;
        settings().waitForDisk();
        const TempFolder& data = player.getDataFolder();
        // The folder that holds the real file, and in which the copy is looked for.
        const TempFolder& holder = outside ? elsewhere : data;
        const std::string name = outside ? far : "kavrin.json";
        const std::string damaged = cutOff(data.read("settings.json"));
        const std::string target = holder.write(name, damaged);
        // The link takes the name of the settings file, so the file itself has to go first.
        fs::remove(data.pathOf("settings.json"));
        // The link out of the folder has the full path as its target. The one inside has a bare
        // name, which is resolved from the folder in which the link stands.
        fs::create_symlink(outside ? target : name, data.pathOf("settings.json"));
        player.restart();

        // The expected path is made canonical because the temporary folder may itself be reached
        // through a link. Within the data folder the bare name is enough.
        const std::string copy =
            outside ? fs::canonical(elsewhere.getPath()).string() + "/" + far + ".bad" : "kavrin.json.bad";
        const std::string told =
            "Some or all of your saved progress could not be read. A copy of the file was kept as " + copy;
        const Sightings seen(player, {told});
        ASSERT_TRUE(player.waitUntil([&] { return seen.showing(told); }, 1));
        // The long path has to be wrapped within the screen; text running off the edge could not
        // be copied down.
        EXPECT_TRUE(isInView(*findShowing(told)));
        EXPECT_EQ(holder.read(name + ".bad"), damaged);
        // Long enough to write the path down.
        player.wait(calmReadingTime(told) + 1);
        EXPECT_GE(seen.longest(told), calmReadingTime(told));
    }
}

} // namespace
