/*
 * Runs a settings store on real files in a temporary folder and checks what is left after damage,
 * kills, failed writes, odd links and missing rights. Most tests put bytes in settings.json, open
 * the store, change a value and flush. A flush only hands the state over, so they call waitForDisk
 * before they look at the folder. Some compare whole files byte for byte, and so depend on the
 * exact layout that the store writes. A umask or a file size limit holds for the life of a scope
 * object, and the end of its block decides which steps it touches.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/files/JsonDocument.h"
#include "engine/storage/SettingsReader.h"
#include "engine/text/Utf8.h"

#include "support/FileSizeLimit.h"
#include "support/SlowDisk.h"
#include "support/TempFolder.h"
#include "support/UnreadableFile.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// While it lives, files are made with the mode that the mask leaves.
class Umask {
public:
    // The call that sets the new mask returns the old one. The mask belongs to the whole process,
    // so it also holds for files made on other threads, and two of these objects must end in the
    // reverse order of their making.
    explicit Umask(mode_t mask) : before(umask(mask)) {}
    ~Umask() { umask(before); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t before;
};

/// Holds every write until let go, and keeps the bytes of each.
class HeldDisk {
public:
    SettingsStore::Disk disk() {
        // The function keeps a pointer to this object, so the object must outlive every write that
        // goes through it.
        return [this](const SettingsPlace& place, std::string_view bytes, bool sync) {
            std::unique_lock lock(mutex);
            // The bytes are recorded before the wait, so waitForWrites can return while the write
            // is still held. They are copied, as the view need not outlast the call.
            written.emplace_back(bytes);
            // One condition variable serves both sides, the test that waits for a write and the
            // write that waits to be let go, so all are woken and each checks its own condition.
            changed.notify_all();
            changed.wait(lock, [this] { return open; });
            // The wait has taken the lock again, so getWritten called during the replacement
            // returns only after it.
            return replaceFile(place, bytes, sync);
        };
    }

    void waitForWrites(std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return written.size() >= count; });
    }

    void letGo() {
        const std::lock_guard lock(mutex);
        // It never closes again: writes that come later pass without a stop.
        open = true;
        changed.notify_all();
    }

    std::vector<std::string> getWritten() {
        const std::lock_guard lock(mutex);
        return written;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::vector<std::string> written;
};

std::string scoreFile(int score) {
    // Doubled braces stand for single ones. This is how the store itself lays out one number, four
    // spaces and a last newline included, so a change to that layout has to be made here too.
    return fmt::format("{{\n    \"score\": {}\n}}\n", score);
}

class SettingsStoreTest : public testing::Test {
protected:
    // The file is written before the store is opened, so a write of the store that is still under
    // way could land on top of it. Tests that call this again wait for the disk first.
    void openOn(std::string_view json) {
        folder.write("settings.json", json);
        store.open(folder.getPath());
    }

    // Members end in reverse order: the store goes first and can still write its last state while
    // the folder object lives.
    TempFolder folder;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, ValuesSurviveAnExitWithoutAFlush) {
    // The length of 11 keeps the zero byte at the end, where a plain literal would stop: six bytes
    // for the word, a space, a quote, a backslash, a newline and the zero.
    const std::string text("Vi\xE1\xBB\x87t \"\\\n\0", 11);
    {
        SettingsStore first;
        first.open(folder.pathOf("not/there/yet"));
        first.setBool("flag", true);
        first.setInt("lowest", INT_MIN);
        first.setFloat("size", 0.7f);
        // This must be refused without touching the 0.7 stored just before it.
        first.setFloat("size", NAN);
        first.setString("text", text);
    }
    // The first store ended with its block, without a flush, so what is read here was written by
    // its end.
    store.open(folder.pathOf("not/there/yet"));
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("lowest"), INT_MIN);
    EXPECT_EQ(store.getFloat("size"), 0.7f);
    EXPECT_EQ(store.getString("text"), text);
}

TEST_F(SettingsStoreTest, FlagsAndNumbersConvertAndAllElseFallsBack) {
    // A fraction is cut, not rounded: 2.9 reads as 2. The 1e300 is a good JSON number but fits
    // neither an int nor a float, so both fall back.
    openOn(R"({"zero": 0, "yes": true, "part": 2.9, "huge": 1e300, "text": "5", "list": [1], "none": null})");
    EXPECT_FALSE(store.getBool("zero", true));
    EXPECT_EQ(store.getInt("yes"), 1);
    EXPECT_EQ(store.getInt("part"), 2);
    for (const char* key : {"huge", "text", "list", "none", "absent"}) {
        EXPECT_EQ(store.getInt(key, 7), 7) << key;
        EXPECT_EQ(store.getFloat(key, 0.5f), 0.5f) << key;
    }
    EXPECT_TRUE(store.getBool("text", true));
    EXPECT_EQ(store.getString("zero", "fallback"), "fallback");
}

TEST_F(SettingsStoreTest, AValueThatDoesNotReadFallsBackTheRestIsKeptAndSoIsTheFileAsItWas) {
    // Each of these breaks its own value only: numbers beyond a double, halves of surrogate pairs,
    // bad escapes, a raw control character and words that JSON does not have.
    const std::pair<std::string, std::string> damaged[] = {
        {"timePlay", "1e400"},
        {"low", "-1e400"},
        {"digits", std::string(400, '9')},
        {"lone", R"("\ud800")"},
        {"reversed", R"("\udc00\ud800")"},
        {"escape", R"("\q")"},
        {"shortHex", R"("\u12g4")"},
        {"control", "\"a\tb\""},
        {"word", "tru"},
        {"nan", "NaN"},
    };
    // Each damaged value has good ones beside it, and one ends the file.
    std::string json = R"({"\ud800key": 5, "name": "An\u00e9\ud83d\ude00", "music": false, "part": 2.5,)"
                       R"( "list": [1e400],)";
    // Every damaged value sits between good numbers, so a reader that skips too much or too little
    // loses a keptN beside it.
    for (int kept = 0; const auto& [key, value] : damaged) {
        json += fmt::format("\n\"kept{0}\": {0}, \"{1}\": {2},", kept, key, value);
        ++kept;
    }
    json += R"( "last": 1e999})";
    openOn(json);

    for (const auto& [key, value] : damaged)
        EXPECT_FALSE(store.contains(key)) << key;
    EXPECT_EQ(store.getFloat("timePlay", 3), 3);
    for (int kept = 0; kept < std::ssize(damaged); ++kept)
        EXPECT_EQ(store.getInt(fmt::format("kept{}", kept)), kept);
    EXPECT_EQ(store.getString("name"), "An\u00e9\U0001F600");
    // The fallback is the opposite of what the file holds, so a value that was dropped would show.
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getFloat("part"), 2.5f);
    // The ten numbered values and name, music and part make 13. The key with half a surrogate
    // pair, the list and the last number are gone.
    EXPECT_EQ(store.getValues().size(), std::size(damaged) + 3);
    EXPECT_EQ(folder.read("settings.json.bad"), json);
    EXPECT_EQ(store.getDamage(), (SettingsStore::Damage{.keptAs = folder.pathOf("settings.json.bad"), .notKept = {}}));
    EXPECT_EQ(folder.read("settings.json"), json);

    // The next flush writes the file anew without them, though nothing changed.
    const SettingsStore::Values read = store.getValues();
    // No value was set since the open, so it is the damage alone that makes this flush write.
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    // Read with the plain JSON parser rather than the store's own reader, which would forgive a
    // file that is still damaged.
    const JsonDocument written(folder.read("settings.json"));
    ASSERT_TRUE(written.IsObject());
    EXPECT_EQ(written.MemberCount(), read.size());
    store.open(folder.getPath());
    EXPECT_EQ(store.getValues(), read);
    EXPECT_FALSE(store.getDamage());

    // What JSON holds but the store does not is dropped too, and so kept first: a value of another kind, and the first
    // of a key given twice.
    for (const char* file : {R"({"score": 1, "list": [1]})", R"({"score": 1, "none": null})",
                             R"({"score": 1, "deep": {"a": 1}})", R"({"score": 0, "score": 1})"}) {
        // The file as it was is written anew first.
        store.flush();
        // The openOn below writes before it opens, so a rewrite still under way could replace the
        // new bytes.
        EXPECT_TRUE(store.waitForDisk());
        openOn(file);
        EXPECT_EQ(store.getValues(), (SettingsStore::Values{{"score", 1.0}})) << file;
        ASSERT_TRUE(store.getDamage()) << file;
        // Copies from earlier rounds stay in the folder, so the name differs each time and is
        // taken from the store.
        EXPECT_EQ(folder.read(fs::path(store.getDamage().keptAs).filename().string()), file);
    }
}

TEST_F(SettingsStoreTest, AFileCutShortKeepsEveryWholeMemberBeforeTheCutAndTheFileAsItWas) {
    // As the store writes it, with texts that hold escapes of every kind, commas and a brace.
    const std::string json = R"({
    "best": 120,
    "music": false,
    "name": "An \"\u00e9\" \\ \n}",
    "part": -2.5e-3,
    "slot": "1,2,3",
    "sound": true
}
)";
    openOn(json);
    const SettingsStore::Values all = store.getValues();
    ASSERT_EQ(all.size(), 6U);
    // Nearly every cut below costs a write, and none of them has to outlast a power loss.
    store.setSyncToDisk(false);
    // A member is whole once the comma after it is in the file; the last one, once the file is all JSON.
    const auto wholeBefore = [&](std::size_t cut) {
        SettingsStore::Values whole;
        // A cut keeps the bytes before it, so the comma is in the file once the cut is greater
        // than its position. The commas inside the slot text have no newline after them and do not
        // count. After the last key no such comma is found, and the search gives the greatest
        // size, which no cut exceeds: only the closing brace makes that member whole.
        for (const auto& [key, value] : all)
            if (cut > json.find(",\n", json.find('"' + key + '"')) || cut > json.rfind('}'))
                whole.insert({key, value});
        return whole;
    };

    // Cut off at every byte, or with the rest of it zeros, as a sync cut off can leave it.
    for (const bool zeros : {false, true}) {
        for (std::size_t cut = 0; cut < json.size(); ++cut) {
            const std::string file = json.substr(0, cut) + std::string(zeros ? json.size() - cut : 0, '\0');
            openOn(file);
            const SettingsStore::Values kept = wholeBefore(cut);
            ASSERT_EQ(store.getValues(), kept) << cut << (zeros ? " and zeros" : "");
            // Zeros after the closing brace read as the end of the text.
            if (cut > json.rfind('}')) {
                // Only the last cut comes here, with the brace in place and just the final newline
                // missing or zero.
                EXPECT_FALSE(store.getDamage());
                continue;
            }
            // The file stays until the next flush writes it anew; of one that is no object at all, the copy is the
            // file.
            const std::string& copy = store.getDamage().keptAs;
            ASSERT_EQ(copy, folder.pathOf("settings.json.bad")) << cut;
            EXPECT_EQ(folder.read("settings.json.bad"), file) << cut;
            EXPECT_EQ(fs::exists(folder.pathOf("settings.json")), cut > 0) << cut;
            EXPECT_EQ(folder.read("settings.json"), cut > 0 ? file : "") << cut;
            store.flush();
            EXPECT_TRUE(store.waitForDisk());
            // Without this the next copy would get a numbered name, and the check for the plain
            // one would fail.
            fs::remove(copy);
            store.open(folder.getPath());
            EXPECT_FALSE(store.getDamage()) << cut;
            EXPECT_EQ(store.getValues(), kept) << cut;
        }
    }
}

TEST_F(SettingsStoreTest, WhereNoCopyCanBeKeptNothingIsDroppedNorWritten) {
    const std::string json = R"({"score": 5, "big": 1e400})";
    folder.write("settings.json", json);
    {
        // The limit covers the open alone, which is when the copy is made. The later flush has
        // room to write and must still hold back, since a new file would lose the number that
        // could not be read.
        const FileSizeLimit full(&store);
        store.open(folder.getPath());
    }
    EXPECT_EQ(store.getDamage().notKept, std::errc::file_too_large);
    EXPECT_EQ(store.getInt("score"), 5);
    store.setInt("score", 6);
    store.flush();
    // Nothing counts as failed here, although the new score exists in memory only.
    EXPECT_TRUE(store.waitForDisk());
    // The whole list is compared, so part of a copy or a temporary file left behind would fail
    // too.
    EXPECT_EQ(folder.list(), (std::map<std::string, std::optional<std::string>>{{"settings.json", json}}));
}

TEST_F(SettingsStoreTest, AKillWhileADamagedFileIsKeptLeavesItsBytesWhole) {
    // The long padding gives the kill time to land in the middle of a write. The doubled braces
    // are for fmt.
    const std::string json = fmt::format(R"({{"score": 5, "padding": "{}", "big": 1e400}})", std::string(300'000, 'x'));
    for (int round = 0; round < 20; ++round) {
        for (const auto& [name, bytes] : folder.list())
            fs::remove(folder.pathOf(name));
        folder.write("settings.json", json);
        // The child works with a store of its own and can be killed at any point, while the parent
        // only looks at the files.
        const pid_t opener = fork();
        ASSERT_GE(opener, 0);
        if (opener == 0) {
            SettingsStore opening;
            opening.open(folder.getPath());
            opening.flush();
            // This leaves without running destructors or the rest of the test program, so the
            // child does not clean up the folder that the parent still checks.
            _exit(opening.waitForDisk() ? 0 : 1);
        }
        // From before the copy is made to after the file is written anew.
        usleep(round * 2500);
        kill(opener, SIGKILL);
        // Once the child has been waited for it can write no more, so the folder stays as it is
        // during the checks.
        waitpid(opener, nullptr, 0);

        // The file as it was is there, or whole in a copy; no copy is ever a part of it.
        bool found = false;
        for (const auto& [name, bytes] : folder.list()) {
            found = found || bytes == json;
            const bool copy = name.starts_with("settings.json.bad");
            // A copy may appear under its own name only when it is complete. A temporary file may
            // be cut short, and it passes because its name does not start like a copy's.
            ASSERT_TRUE(!copy || (name == "settings.json.bad" && bytes == json)) << name << " in round " << round;
        }
        ASSERT_TRUE(found) << round;
        bool damaged = false;
        // The file under the settings name must give its score after every kill, whether it is
        // still the damaged one or already the new one.
        const auto read = readSettings(folder.read("settings.json"), damaged);
        ASSERT_TRUE(read && read->contains("score")) << round;
    }
}

TEST_F(SettingsStoreTest, AFileThatIsNoObjectIsSetAsideAndNoCopyIsOverwritten) {
    // The half million open brackets would exhaust the stack of a reader that calls itself for
    // each level. Several others hold a number out of range and are also broken in their
    // structure, so dropping that one value does not mend them.
    const std::vector<std::string> files{"",
                                         R"({"score": 1)",
                                         "[1]",
                                         "\xFF\xFE",
                                         std::string(500'000, '['),
                                         R"({"score": 1e400)",
                                         R"({"a": "\ud800})",
                                         R"({"a": 1e400,})",
                                         R"({"a" 1e400})",
                                         R"({"a": 1e400} {})",
                                         R"({"a": [1e400})"};
    // The first copy has no number and the next ones count from 1: settings.json.bad,
    // settings.json.bad.1 and so on.
    const auto copy = [](std::size_t start) {
        return "settings.json.bad" + (start == 0 ? "" : "." + std::to_string(start));
    };
    for (std::size_t start = 0; start < files.size(); ++start) {
        openOn(files[start]);
        EXPECT_TRUE(store.getValues().empty());
        store.setInt("score", 2);
        store.flush();
        EXPECT_TRUE(store.waitForDisk());
        EXPECT_TRUE(fs::exists(folder.pathOf(copy(start))));
    }
    // Checked only after the last round, so a copy that any later round had overwritten would be
    // found.
    for (std::size_t start = 0; start < files.size(); ++start)
        EXPECT_EQ(folder.read(copy(start)), files[start]) << start;
}

TEST_F(SettingsStoreTest, AFileThatMayNotBeReadStaysAsItIsAndNothingIsWritten) {
    const std::string json = scoreFile(5);
    {
        folder.write("settings.json", json);
        const UnreadableFile unreadable(folder.pathOf("settings.json"));
        store.open(folder.getPath());
    }
    EXPECT_EQ(store.getReadError(), std::errc::permission_denied);
    EXPECT_TRUE(store.getValues().empty());
    store.setInt("score", 6);
    store.flush();
    // Holding back is not a failed write: the store reports success, though the new score stays in
    // memory.
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_EQ(store.getInt("score"), 6);
    EXPECT_EQ(folder.read("settings.json"), json);
    // One entry means that neither a copy nor a temporary file was made.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.getPath()), {}), 1);

    store.open(folder.getPath());
    EXPECT_FALSE(store.getReadError());
    // The 6 was never saved, and opening again drops it for what the file holds.
    EXPECT_EQ(store.getInt("score"), 5);
}

TEST_F(SettingsStoreTest, AFolderThatMayBeWrittenButNotListedTakesEverySaveAndTheLogSaysOnceThatItIsNotSynced) {
    const std::string damaged = R"({"score": 5, "big": 1e400})";
    // Of a damaged file, a copy is kept there first.
    for (const std::string& json : {scoreFile(5), damaged}) {
        SCOPED_TRACE(json);
        fs::permissions(folder.getPath(), fs::perms::owner_all);
        for (const auto& [name, bytes] : folder.list())
            fs::remove(folder.pathOf(name));
        folder.write("settings.json", json);
        // Write and search without read: files can be made and replaced by name, but the folder
        // cannot be opened for reading, which syncing it needs.
        fs::permissions(folder.getPath(), fs::perms(0333));
        testing::internal::CaptureStderr();
        {
            // Root may list any folder; a player may not.
            const WithoutCapabilities player{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
            // On Linux capabilities belong to a thread and pass to the threads it starts later, so
            // this store is made after they are dropped.
            SettingsStore playing;
            playing.open(folder.getPath());
            EXPECT_EQ(playing.getDamage().keptAs, json == damaged ? folder.pathOf("settings.json.bad") : "");
            EXPECT_FALSE(playing.getDamage().notKept) << playing.getDamage().notKept.message();
            // Three saves give three chances to log the same line, of which only one may be used.
            for (int score = 6; score <= 8; ++score) {
                playing.setInt("score", score);
                playing.flush();
                EXPECT_TRUE(playing.waitForDisk()) << playing.getWriteHealth().error.message();
            }
        }
        const std::string log = testing::internal::GetCapturedStderr();
        // The folder has to be readable again before its files can be listed below.
        fs::permissions(folder.getPath(), fs::perms::owner_all);
        EXPECT_EQ(folder.read("settings.json"), scoreFile(8));
        EXPECT_EQ(folder.list().size(), json == damaged ? 2 : 1);
        const std::string unsynced = "Cannot open " + folder.getPath() + " to sync it";
        const std::size_t first = log.find(unsynced);
        EXPECT_NE(first, std::string::npos) << log;
        // The search goes on one character after the first match, so a second line would be found.
        EXPECT_EQ(log.find(unsynced, first + 1), std::string::npos) << log;
    }
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8ReadsAsItsFallbackAndNeverReachesTheFile) {
    // Both are asked, so the check for UTF-8 does not rest on how strict the parser is about
    // bytes.
    const auto isStrictJson = [](const std::string& file) { return isUtf8(file) && JsonDocument(file).IsObject(); };
    // Two of these are escapes of half a surrogate pair; the rest are raw bytes that UTF-8 does
    // not allow.
    for (const char* name : {R"("\udc00")", R"("\ud800")", "\"An\xFF\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
                             "\"\xE1\xBB\"", "\"\xF4\x90\x80\x80\""}) {
        // Beside a key that is not UTF-8 either, in a file that is JSON but for them, and in one that is not.
        for (const std::string& json : {fmt::format("{{\"score\": 3, \"name\": {}, \"na\xFFme\": 1}}", name),
                                        fmt::format(R"({{"score": 3, "name": {}, "big": 1e400}})", name)}) {
            openOn(json);
            EXPECT_EQ(store.getValues(), (SettingsStore::Values{{"score", 3.0}})) << json;
            store.flush();
            EXPECT_TRUE(store.waitForDisk());
            // The bad text and the bad key are gone from the file, not replaced, since they came
            // from a file and not from the game.
            EXPECT_EQ(folder.read("settings.json"), scoreFile(3)) << json;
        }
    }

    // A text from the game keeps all that is UTF-8.
    store.setString("name", "An\xFF\xED\xB0\x80n");
    // Keys are mended in the same way as texts, so the value is found below under the mended key.
    store.setString("na\xC3me", "x");
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_TRUE(isStrictJson(folder.read("settings.json")));
    store.open(folder.getPath());
    // The stray byte becomes one replacement character, and the three bytes after it become one
    // together.
    EXPECT_EQ(store.getString("name"), "An\uFFFD\uFFFDn");
    EXPECT_EQ(store.getString("na\uFFFDme"), "x");
}

TEST_F(SettingsStoreTest, ThroughALinkTheFileWhereItPointsIsReadAndWrittenAndTheLinkStays) {
    const std::string target = folder.write("dotfiles/kavrin.json", scoreFile(1));
    const std::string data = folder.pathOf("data");
    const std::string link = data + "/settings.json";
    fs::create_directories(data);
    // A relative link counts from the folder that holds it, so this leads from data to dotfiles
    // beside it.
    fs::create_symlink("../dotfiles/kavrin.json", link);
    const auto filesIn = [](const std::string& place) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(place))
            names.insert(entry.path().filename());
        return names;
    };

    store.open(data);
    EXPECT_EQ(store.getInt("score"), 1);
    store.setInt("score", 2);
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    // Renaming a new file onto the link's own name would have put a plain file in its place and
    // left the target old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(folder.read("dotfiles/kavrin.json"), scoreFile(2));
    EXPECT_EQ(filesIn(data), std::set<std::string>{"settings.json"});

    // A damaged file is set aside where it is, and the link, which then points nowhere, is written through again.
    folder.write("dotfiles/kavrin.json", "[2]");
    store.open(data);
    EXPECT_TRUE(store.getValues().empty());
    store.setInt("score", 3);
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(folder.read("dotfiles/kavrin.json"), scoreFile(3));
    // The copy takes the name and the folder of the file the link leads to, not those of the link.
    EXPECT_EQ(folder.read("dotfiles/kavrin.json.bad"), "[2]");
    EXPECT_EQ(filesIn(data), std::set<std::string>{"settings.json"});
    EXPECT_EQ(filesIn(folder.pathOf("dotfiles")), (std::set<std::string>{"kavrin.json", "kavrin.json.bad"}));
}

TEST_F(SettingsStoreTest, TheTemporaryFileIsMadeAnewAndWhatStandsAtItsNameIsNeitherWrittenIntoNorThrough) {
    namespace fs = std::filesystem;
    const std::string temporary = folder.pathOf("settings.json.tmp");
    const std::string kept = folder.pathOf("other/kept.json");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nothing", [] {}},
        {"a file left by a kill", [&] { folder.write("settings.json.tmp", R"({"score")"); }},
        {"a file that may not be written", [&] { fs::permissions(folder.write("settings.json.tmp", ""), {}); }},
        {"a second name of another file", [&] { fs::create_hard_link(kept, temporary); }},
        {"a link to another file", [&] { fs::create_symlink(kept, temporary); }},
        {"a link to no file", [&] { fs::create_symlink(folder.pathOf("other/made.json"), temporary); }},
    };
    // New files get 0666 less this mask, which is the 0644 expected below, whatever mask the tests
    // were started with.
    const Umask usual(022);
    openOn(scoreFile(0));
    int score = 0;
    for (const auto& [standing, prepare] : cases) {
        SCOPED_TRACE(standing);
        folder.write("other/kept.json", "kept");
        prepare();
        store.setInt("score", ++score);
        store.flush();
        EXPECT_TRUE(store.waitForDisk());
        EXPECT_EQ(folder.read("settings.json"), scoreFile(score));
        // The link itself is looked at, not its target: had the store renamed a link it found at
        // the temporary name, settings.json would be a link now.
        EXPECT_EQ(fs::symlink_status(folder.pathOf("settings.json")).type(), fs::file_type::regular);
        // This does not follow links either, as a link to no file would otherwise pass for absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(folder.read("other/kept.json"), "kept");
        // A count of 2 would mean that the second name was moved into place as the settings file
        // rather than removed.
        EXPECT_EQ(fs::hard_link_count(kept), 1);
        // Opening the link to no file for writing would have made this one.
        EXPECT_FALSE(fs::exists(folder.pathOf("other/made.json")));
        EXPECT_EQ(fs::status(folder.pathOf("settings.json")).permissions(), fs::perms(0644));
    }

    // The mode is what the umask leaves, as for any file that the program makes.
    for (const mode_t mask : {0, 027, 077}) {
        folder.write("settings.json.tmp", "");
        // If the store wrote into the file it found, this mode would carry over. Masks 0 and 077
        // have to give 0666 and 0600 instead.
        fs::permissions(temporary, fs::perms(0640));
        const Umask masked(mask);
        store.setInt("score", ++score);
        store.flush();
        EXPECT_TRUE(store.waitForDisk());
        EXPECT_EQ(fs::status(folder.pathOf("settings.json")).permissions(), fs::perms(0666 & ~mask)) << mask;
    }
}

TEST_F(SettingsStoreTest, WhatCannotBeRemovedFromTheTemporaryFilesNameFailsTheWriteWithTheReason) {
    const struct {
        const char* standing;
        std::function<void(const std::string& temporary)> prepare;
        std::errc reason;
    } cases[] = {
        {"a folder", [](const std::string& temporary) { fs::create_directory(temporary); }, std::errc::is_a_directory},
        {"another's file in a folder where only the owner may remove it",
         [this](const std::string& temporary) {
             constexpr uid_t kNobody = 65534;
             folder.write("settings.json.tmp", "theirs");
             // In a sticky folder a file can be removed by its owner, the folder's owner or a
             // holder of CAP_FOWNER. Giving both away leaves only the last way, which is closed
             // below.
             for (const std::string& path : {temporary, folder.getPath()})
                 ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
             fs::permissions(folder.getPath(), fs::perms::all | fs::perms::sticky_bit);
         },
         std::errc::operation_not_permitted},
    };
    for (const auto& [standing, prepare, reason] : cases) {
        SCOPED_TRACE(standing);
        // This removes whole trees, as a round can leave a folder at the temporary name.
        for (const auto& [name, bytes] : folder.list())
            fs::remove_all(folder.pathOf(name));
        openOn(scoreFile(1));
        // This has to come before the capability is dropped, because changing the mode of a folder
        // that belongs to another user needs it.
        prepare(folder.pathOf("settings.json.tmp"));
        // Root may remove anything; a player may not.
        const WithoutCapabilities player{CAP_FOWNER};
        SettingsStore playing;
        playing.open(folder.getPath());
        playing.setInt("score", 2);
        playing.flush();
        EXPECT_FALSE(playing.waitForDisk());
        EXPECT_EQ(playing.getWriteHealth().error, reason);
        // A failed write changes nothing: the old settings stay, and so does whatever stood in the
        // way.
        EXPECT_EQ(folder.read("settings.json"), scoreFile(1));
        EXPECT_TRUE(fs::exists(folder.pathOf("settings.json.tmp")));
    }
}

TEST_F(SettingsStoreTest, TheFileReadIsTheOneWrittenWhereverItsLinkOrItsFolderPointsLater) {
    const std::string data = folder.pathOf("data");
    const auto linkTo = [](const std::string& at, const std::string& to) {
        // A link cannot be made at a name that is taken. This removes the link itself and not what
        // it leads to, and does nothing if the name is free.
        fs::remove(at);
        fs::create_symlink(to, at);
    };
    const struct {
        const char* what;
        /// What is made before the store opens "data", and what changes while it plays.
        std::function<void()> prepare, change;
        /// Where the file read is then, which its writes reach.
        std::string written;
    } cases[] = {
        {"the settings file's link points elsewhere",
         [&] {
             fs::create_directories(data);
             linkTo(data + "/settings.json", "../x/settings.json");
         },
         [&] { linkTo(data + "/settings.json", "../y/settings.json"); }, "x/settings.json"},
        {"the data folder's link points elsewhere", [&] { linkTo(data, "x"); }, [&] { linkTo(data, "y"); },
         "x/settings.json"},
        {"a link on the way points elsewhere",
         [&] {
             fs::create_directories(data);
             linkTo(folder.pathOf("via"), "x");
             linkTo(data + "/settings.json", "../via/settings.json");
         },
         [&] { linkTo(folder.pathOf("via"), "y"); }, "x/settings.json"},
        {"the data folder is moved", [&] { linkTo(data, "x"); },
         [&] { fs::rename(folder.pathOf("x"), folder.pathOf("moved")); }, "moved/settings.json"},
    };
    for (const auto& [what, prepare, change, written] : cases) {
        SCOPED_TRACE(what);
        for (const auto& [name, bytes] : folder.list())
            fs::remove_all(folder.pathOf(name));
        // The two scores tell which file was opened and which was written: 999 must neither be
        // read nor replaced.
        folder.write("x/settings.json", scoreFile(1));
        folder.write("y/settings.json", scoreFile(999));
        prepare();
        store.open(data);
        ASSERT_EQ(store.getInt("score"), 1);
        // The change comes after the open and before the write, so a store that followed the path
        // again at each write would reach the wrong file.
        change();
        store.setInt("score", 2);
        store.flush();
        EXPECT_TRUE(store.waitForDisk());
        // For the moved folder, the path given to open leads nowhere by now, so the write has to
        // go by the folder itself and not by its name.
        EXPECT_EQ(folder.read(written), scoreFile(2));
        EXPECT_EQ(folder.read("y/settings.json"), scoreFile(999));
        EXPECT_FALSE(fs::exists(folder.pathOf("y/settings.json.tmp")));
    }

    // Of a data folder that is gone, nothing is written anywhere, even to a folder made at its name, which no lock
    // covers.
    fs::remove_all(folder.pathOf("moved"));
    // After the last case data is still a link, which has to go before a real folder can take its
    // name.
    fs::remove(data);
    folder.write("data/settings.json", scoreFile(1));
    store.open(data);
    ASSERT_EQ(store.getInt("score"), 1);
    fs::remove_all(data);
    store.setInt("score", 3);
    store.flush();
    EXPECT_FALSE(store.waitForDisk());
    EXPECT_EQ(store.getWriteHealth().error, std::errc::no_such_file_or_directory);
    fs::create_directories(data);
    // No value has changed since, but the failed write is still owed and is tried again. It must
    // fail even though a folder of that name exists once more.
    store.flush();
    EXPECT_FALSE(store.waitForDisk());
    EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(SettingsStoreTest, ANumberThatJsonCannotHoldIsNeverStoredNorWritten) {
    openOn(R"({"name": "An", "score": 5})");
    // Both ways in are tried, the plain set and the float one, and neither may leave even the key
    // behind.
    for (const double number : {NAN, INFINITY, -INFINITY}) {
        store.set("a_first", number);
        store.setFloat("b_second", static_cast<float>(number));
    }
    EXPECT_FALSE(store.contains("a_first"));
    EXPECT_FALSE(store.contains("b_second"));
    store.setInt("score", 6);
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    store.open(folder.getPath());
    // The refused numbers do not stop the good change beside them from being saved.
    EXPECT_EQ(store.getValues(), (SettingsStore::Values{{"name", "An"}, {"score", 6.0}}));
    EXPECT_FALSE(store.getDamage());

    // Whatever the writer is handed, a text that is not all JSON never reaches the disk, and the write fails.
    EXPECT_FALSE(settingsToJson({{"a_first", NAN}, {"score", 7.0}}));
    // The store refuses such numbers before they get this far, so the writer is handed one
    // directly.
    SettingsWriter writer;
    writer.hand({std::make_shared<const SettingsPlace>(folder.getPath(), SettingsStore::kFileName),
                 {{"a_first", INFINITY}, {"score", 7.0}}});
    EXPECT_TRUE(writer.isFailingOnceIdle());
    EXPECT_EQ(writer.getHealth().error, std::errc::invalid_argument);
    EXPECT_EQ(folder.read("settings.json"), "{\n    \"name\": \"An\",\n    \"score\": 6\n}\n");
}

TEST_F(SettingsStoreTest, AFlushWithNothingChangedWritesNothing) {
    // The text has no spaces, unlike what the store writes, so even a rewrite with the same value
    // would show.
    openOn(R"({"score":1})");
    store.setInt("score", 1);
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_EQ(folder.read("settings.json"), R"({"score":1})");
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    openOn(R"({"score":1})");
    store.setInt("score", 2);
    // Declared outside the block so that the result can be checked after the limit is gone.
    bool flushed = true;
    {
        const FileSizeLimit full(&store);
        store.flush();
        flushed = store.waitForDisk();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(store.getInt("score"), 2);
    EXPECT_EQ(folder.read("settings.json"), R"({"score":1})");
    // The part that was written before the limit struck is cleaned away.
    EXPECT_FALSE(fs::exists(folder.pathOf("settings.json.tmp")));

    // The score has not changed since, so this flush writes only because the failed state still
    // counts as unsaved.
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_EQ(folder.read("settings.json"), scoreFile(2));
}

TEST_F(SettingsStoreTest, FlushesWhileAWriteIsHeldUpBecomeOneWriteOfTheNewest) {
    openOn(R"({"score":0})");
    HeldDisk disk;
    store.setDisk(disk.disk());
    store.setInt("score", 1);
    store.flush();
    // Without this wait the writer might not have taken the first state yet, and a later one could
    // replace it, so the list of writes below would vary.
    disk.waitForWrites(1);

    // None of these waits for the write under way.
    for (int score = 2; score <= 50; ++score) {
        store.setInt("score", score);
        store.flush();
    }
    EXPECT_EQ(folder.read("settings.json"), R"({"score":0})");

    disk.letGo();
    EXPECT_TRUE(store.waitForDisk());
    // Fifty flushes make two writes: the one that was held, then the newest state, with 2 to 49
    // never written.
    EXPECT_EQ(disk.getWritten(), (std::vector{scoreFile(1), scoreFile(50)}));
    EXPECT_EQ(folder.read("settings.json"), scoreFile(50));
}

TEST_F(SettingsStoreTest, TheEndAndAnotherFolderWaitForTheLastFlushToBeWritten) {
    const std::function<void(std::optional<SettingsStore>&)> ends[]{
        [](std::optional<SettingsStore>& slow) { slow.reset(); },
        [this](std::optional<SettingsStore>& slow) { slow->open(folder.pathOf("other")); },
    };
    for (int score = 0; const auto& end : ends) {
        std::optional<SettingsStore> slow(std::in_place);
        slow->open(folder.getPath());
        slow->setDisk(slowDisk());
        slow->setInt("score", ++score);
        slow->flush();
        // There is no waitForDisk before the check: destroying the store, or opening it on another
        // folder, has to do the waiting.
        end(slow);
        EXPECT_EQ(folder.read("settings.json"), scoreFile(score));
    }
}

TEST_F(SettingsStoreTest, AHeldStepReachesTheFileInOneWrite) {
    openOn(scoreFile(1));
    store.hold();
    store.setInt("score", 2);
    store.flush();
    // Holds are counted. After two of them, the first release still leaves the step held.
    store.hold();
    store.setInt("best", 2);
    store.flush();
    store.release();
    // A held flush does not count as unfinished, so this returns at once with success while the
    // file stays old.
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_EQ(folder.read("settings.json"), scoreFile(1));

    // The last release lets the step go without another flush, with both values together.
    store.release();
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_EQ(folder.read("settings.json"), "{\n    \"best\": 2,\n    \"score\": 2\n}\n");

    // The end of a store leaves a step that is still held out of the file.
    {
        SettingsStore ending;
        ending.open(folder.getPath());
        ending.hold();
        ending.setInt("score", 3);
        ending.flush();
    }
    store.open(folder.getPath());
    EXPECT_EQ(store.getInt("score"), 2);
}

/// A data folder that cannot be made is a fresh start, which no notice of a file that cannot be read hides: the store
/// plays on in memory, and every write fails with the reason the folder could not be made.
void expectAFreshStartThatCannotBeSaved(const std::string& data, std::errc reason) {
    SettingsStore playing;
    playing.open(data);
    EXPECT_FALSE(playing.getReadError()) << playing.getReadError().message();
    EXPECT_FALSE(playing.getDamage());
    playing.setInt("score", 2);
    playing.flush();
    EXPECT_FALSE(playing.waitForDisk());
    EXPECT_EQ(playing.getWriteHealth().error, reason) << playing.getWriteHealth().error.message();
    EXPECT_EQ(playing.getInt("score"), 2);
    // This follows links, so a link that leads nowhere counts as absent, and the store must not
    // have made its target.
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(SettingsStoreTest, PlaysOnInMemoryWhenTheFolderCannotBeMade) {
    expectAFreshStartThatCannotBeSaved(folder.write("file", "") + "/data", std::errc::not_a_directory);
    // A link at its name that leads nowhere: the folder is gone, whatever made it so.
    fs::create_symlink(folder.pathOf("nowhere"), folder.pathOf("dangling"));
    // Making a folder at such a name fails because the name is taken, yet the reason to report is
    // that nothing is there.
    expectAFreshStartThatCannotBeSaved(folder.pathOf("dangling"), std::errc::no_such_file_or_directory);

    fs::create_directory(folder.pathOf("locked"));
    fs::permissions(folder.pathOf("locked"), fs::perms(0555));
    // Root may make a folder anywhere; a player may not.
    const WithoutCapabilities player{CAP_DAC_OVERRIDE};
    expectAFreshStartThatCannotBeSaved(folder.pathOf("locked/data"), std::errc::permission_denied);
}

/// While it lives, the folder's files are seen at a second path too, on a read-only mount.
class ReadOnlyView {
public:
    ReadOnlyView(const std::string& folder, std::string view) : path(std::move(view)) {
        fs::create_directory(path);
        // A bind mount ignores the read-only flag when it is first made, so a second call has to
        // add it. If only that call fails, the mount exists all the same, which is why mounted and
        // error are kept apart.
        mounted = mount(folder.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        error = mounted ? 0 : errno;
        if (mounted && mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            error = errno;
    }
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;
    // Only a mount that was made is undone, even if it never became read-only. Detaching works
    // while something still uses the path.
    ~ReadOnlyView() {
        if (mounted)
            umount2(path.c_str(), MNT_DETACH);
    }

    /// Why it could not be made; empty if it was.
    std::string getError() const { return error == 0 ? "" : std::strerror(error); }

private:
    std::string path;
    bool mounted = false;
    int error = 0;
};

TEST_F(SettingsStoreTest, PlaysOnInMemoryWhenTheFolderCannotBeMadeOnAReadOnlyDisk) {
    fs::create_directory(folder.pathOf("disk"));
    const ReadOnlyView view(folder.pathOf("disk"), folder.pathOf("view"));
    if (!view.getError().empty())
        GTEST_SKIP() << "No read-only bind mount can be made here (it needs root): " << view.getError();
    expectAFreshStartThatCannotBeSaved(folder.pathOf("view/data"), std::errc::read_only_file_system);
}

TEST_F(SettingsStoreTest, KilledWhileFlushingItHoldsOneWholeState) {
    openOn(R"({"first": 1, "second": 1})");
    store.setSyncToDisk(false);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // In the child the condition stays true, and it writes until it is killed. In the parent
        // the loop is never entered.
        for (int count = 2; writer == 0; ++count) {
            // The two counters change on either side of the long padding and are flushed together,
            // so a file that mixes two states would show two different numbers.
            store.setInt("first", count);
            store.setString("padding", std::string(20'000, 'x'));
            store.setInt("second", count);
            store.flush();
        }
        // The kills come from 0 to 9.5 ms after the fork, to meet different moments of a write.
        usleep(round * 500);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        store.open(folder.getPath());
        // The first kill may come before anything was written, which leaves the 1 the test began
        // with.
        ASSERT_GE(store.getInt("first"), 1);
        ASSERT_EQ(store.getInt("first"), store.getInt("second"));
        // At most the one temporary file of the write that the kill cut short.
        for (const auto& [name, bytes] : folder.list())
            ASSERT_TRUE(name == "settings.json" || name == "settings.json.tmp") << name;
    }
    // The counter is at least 1 here, so 0 is a change and the flush has to write. That write must
    // also leave no temporary file behind from an earlier kill.
    store.setInt("first", 0);
    store.flush();
    EXPECT_TRUE(store.waitForDisk());
    EXPECT_EQ(folder.list().size(), 1);
}

} // namespace
} // namespace engine
