/*
 * Runs the kavrin executable as a child process and judges it from outside: by exit status,
 * output, the files in its data folder and the requests that reach a loopback server. Where the
 * game keeps running, a test first waits for a settings file or a log line that shows how far it
 * has come, and only then compares folders, starts another copy or sends a signal, since doing so
 * earlier would race with the launch.
 */
#include "core/JsonValue.h"
#include "desktop/ChildProcess.h"
#include "desktop/DeviceLock.h"
#include "engine/files/Files.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

const std::string kProgram = engine::programFolder() + "/kavrin";
// Stands ahead of the program in a command, as an environment variable, and lets the game run with
// no display.
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen";

// The default is the data folder that the game uses without --data-dir, looked up below the
// child's own folder.
bool hasLaunched(const ChildProcess& game, const std::string& dataFolder = ".local/share/kavrin") {
    return eventually([&] {
        return game.getFolder().read(dataFolder + "/settings.json").find("countPlayAllTime") != std::string::npos;
    });
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    ChildProcess help({kProgram, "--help"});
    ChildProcess version({kProgram, "--version"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.getOutput(), HasSubstr("--data-dir DIR"));
    EXPECT_EQ(version.wait(), 0);
    EXPECT_THAT(version.getOutput(), MatchesRegex("Kavrin [0-9.]+\n"));
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempFolder elsewhere;
    // The program is copied alone, so that it finds no assets in its new place; the last case
    // relies on this.
    std::filesystem::copy_file(kProgram, elsewhere.pathOf("kavrin"));
    // Each command comes with a word that its error line must hold. The word goes into a regular
    // expression as it is, so it must be free of special characters.
    const std::pair<ChildProcess::Command, std::string> cases[] = {
        {{kProgram, "--fly"}, "--fly"},
        {{kProgram, "--size", "480"}, "--size"},
        {{kProgram, "--size", "0x800"}, "--size"},
        {{kProgram, "--size", "480x800px"}, "--size"},
        {{kProgram, "--size", "480x99999999999"}, "--size"},
        {{kProgram, "--server", "file:///etc"}, "--server"},
        {{kProgram, "--country-service=http://a", "--country-service=http://b", "--country-service=http://c"},
         "--country-service"},
        {{"HOME=", kProgram}, "--data-dir"},
        {{kProgram}, "display"},
        {{"DISPLAY=:none", kProgram}, "display"},
        {{"SDL_VIDEODRIVER=dummy", kProgram}, "OpenGL"},
        {{kOffscreen, elsewhere.pathOf("kavrin")}, "assets"},
    };
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(command));
        ChildProcess game(command);
        EXPECT_EQ(game.wait(), 1);
        // MatchesRegex has to match the whole text, so a second line of errors fails the case too.
        EXPECT_THAT(game.getErrors(), MatchesRegex("kavrin: [^\n]*" + reason + "[^\n]*\n"));
    }
}

TEST(Program, QuitsCleanlyOnSigtermWhileItsServersStall) {
    // No request gets an answer, so requests are still open when the signal comes, and a game that
    // waited for them would not quit.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.stall = true}; });
    ChildProcess game({kOffscreen, kProgram, "--data-dir", "my saves", "--server", server.url(), "--country-service",
                       server.url("/first"), "--country-service", server.url("/second")});
    // The relative folder is looked up below the child's own folder, and its name has a space that
    // must survive as part of one argument.
    ASSERT_TRUE(hasLaunched(game, "my saves"));
    // The signal must not come before the requests are out, or the quit would not be tested
    // against stalled ones.
    ASSERT_TRUE(server.waitForRequests(4));
    EXPECT_THAT(server.getTargets(), testing::IsSupersetOf({"/?a=20&v=16", "/first/en?json", "/second/"}));

    EXPECT_EQ(game.terminate(), 0) << game.getErrors();
    EXPECT_THAT(game.getErrors(), Not(HasSubstr("Missing asset")));
}

/// A copy on the folder, with a server that never answers.
std::unique_ptr<ChildProcess> startOn(const std::string& folder, const LoopbackServer& server) {
    return std::make_unique<ChildProcess>(
        ChildProcess::Command{kOffscreen, kProgram, "--data-dir", folder, "--server", server.url()});
}

/// Whether the settings file comes to count that many launches, with the device's id stored.
bool countsLaunches(const TempFolder& folder, const std::string& file, int count) {
    // The count alone is not enough: the device's id may be stored by a later write, and callers
    // compare the folder's contents afterwards, which needs the first writes to be over.
    return eventually([&] {
        const kavrin::JsonValue saved = kavrin::JsonValue::parse(folder.read(file));
        return saved["countPlayAllTime"].asInt() == count && saved["desktopDeviceId"].asString().has_value();
    });
}

/// A second copy on the folder ends at once, in one line that names the folder where the first one runs.
void expectRefused(const std::string& folder, const std::string& named) {
    ChildProcess second({kOffscreen, kProgram, "--data-dir", folder});
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.getErrors(), MatchesRegex("kavrin: [^\n]*\n"));
    // The line break right after the name makes sure that the message ends there, so a folder
    // further down the same path does not pass.
    EXPECT_THAT(second.getErrors(), HasSubstr(" already running on " + named + "\n"));
}

TEST(Program, RunsOncePerDataFolderAndAKilledCopyDoesNotBarTheNext) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.stall = true}; });
    const TempFolder data;
    auto first = startOn(data.getPath(), server);
    ASSERT_TRUE(countsLaunches(data, "settings.json", 1)) << data.read("settings.json");
    // The listing holds contents as well as names, so comparing it later shows that the refused
    // copy neither added a file nor changed one.
    const auto files = data.list();

    expectRefused(data.getPath(), data.getPath());
    EXPECT_EQ(data.list(), files);

    // A copy that dies leaves no trace that bars the next.
    EXPECT_EQ(first->terminate(SIGKILL), 128 + SIGKILL);
    // SIGKILL cannot be caught, so the first copy had no chance to tidy up and whatever it left is
    // still there. A count of 2 shows that the new copy launched all the same.
    const auto third = startOn(data.getPath(), server);
    EXPECT_TRUE(countsLaunches(data, "settings.json", 2)) << data.read("settings.json");
    EXPECT_EQ(third->terminate(), 0) << third->getErrors();
    EXPECT_THAT(third->getErrors(), Not(HasSubstr("lock")));
}

TEST(Program, RunsOncePerSettingsFileThoughTwoDataFoldersLinkToIt) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.stall = true}; });
    const TempFolder shared;
    const TempFolder data[2];
    // Starting from 5, the first copy makes it 6 and the third 7. Had the refused one counted its
    // launch as well, the third would reach 8.
    shared.write("kavrin.json", R"({"countPlayAllTime": 5})");
    for (const TempFolder& folder : data)
        std::filesystem::create_symlink(shared.pathOf("kavrin.json"), folder.pathOf("settings.json"));
    auto first = startOn(data[0].getPath(), server);
    ASSERT_TRUE(countsLaunches(shared, "kavrin.json", 6)) << shared.read("kavrin.json");
    const auto files = shared.list();

    // The second data folder is free itself; the clash is over the linked file, so the message
    // names the folder of that file, with links resolved.
    expectRefused(data[1].getPath(), std::filesystem::canonical(shared.getPath()));
    EXPECT_EQ(shared.list(), files);

    EXPECT_EQ(first->terminate(), 0) << first->getErrors();
    const auto third = startOn(data[1].getPath(), server);
    EXPECT_TRUE(countsLaunches(shared, "kavrin.json", 7)) << shared.read("kavrin.json");
    EXPECT_EQ(third->terminate(), 0) << third->getErrors();
    // A save that renamed a new file over the link would leave a plain file here and cut this data
    // folder off from the shared settings.
    EXPECT_TRUE(std::filesystem::is_symlink(data[1].pathOf("settings.json")));
}

TEST(Program, MakesNoLockBesideWhatItsSettingsFileLinksToWhereThatIsNoFile) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.stall = true}; });
    const std::pair<const char*, std::function<std::string(const TempFolder&)>> cases[] = {
        {"a folder",
         [](const TempFolder& elsewhere) {
             std::filesystem::create_directory(elsewhere.pathOf("kavrin.json"));
             return elsewhere.pathOf("kavrin.json");
         }},
        {"a pipe",
         [](const TempFolder& elsewhere) {
             mkfifo(elsewhere.pathOf("kavrin.json").c_str(), 0644);
             return elsewhere.pathOf("kavrin.json");
         }},
        // Last: where anything else stands at the name of its lock, it is skipped.
        {"a device", [](const TempFolder&) { return std::string("/dev/null"); }},
    };
    for (const auto& [what, prepare] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        const TempFolder elsewhere;
        const std::filesystem::path target = prepare(elsewhere);
        std::filesystem::create_symlink(target, data.pathOf("settings.json"));
        const std::filesystem::path beside = target.parent_path() / kavrin::FolderLock::kFileName;
        // True for the last case alone, whose target lies in /dev rather than in a temporary
        // folder.
        const bool device = beside == kDeviceLock;
        if (device && !clearDeviceLock())
            GTEST_SKIP() << kDeviceLock
                         << " is there and is not an empty file: whether a lock is made there is unknown";
        const auto game = startOn(data.getPath(), server);
        // The locks are taken before the store looks there, finds no file that it can read, and plays on in memory.
        EXPECT_TRUE(eventually([&] { return game->getErrors().find("Cannot read") != std::string::npos; }))
            << game->getErrors();
        EXPECT_TRUE(game->isRunning());
        EXPECT_TRUE(data.list().contains("kavrin.lock"));
        // Looked at while the game still runs, since a lock removed on quitting would go unnoticed
        // afterwards.
        EXPECT_FALSE(std::filesystem::exists(beside));
        EXPECT_EQ(game->terminate(), 0) << game->getErrors();
        // For the device the folder elsewhere stays empty, so its listing is compared for the
        // other two targets only.
        if (device) {
            clearDeviceLock();
        } else {
            // Nor is anything written there.
            EXPECT_THAT(elsewhere.list(), testing::ElementsAre(testing::Key("kavrin.json")));
        }
    }
}

TEST(Program, PlaysOnUnderALimitOnTheSizeOfFiles) {
    constexpr int kLimit = 10'000;
    // The first file holds this twice, at least 19,800 bytes, so a copy of it passes the limit of
    // 10,000; its 1e400 is more than a double can hold. The second file takes 60 + 9,900 = 9,960
    // bytes, which fits with 40 to spare until the game writes it out in its own layout.
    const std::string padding(9'900, 'x');
    const struct {
        const char* what;
        std::string file;
        /// What the game says in the log once it has tried the write that the limit stops.
        std::string failed;
    } cases[] = {
        {"a damaged file whose copy would pass the limit",
         fmt::format(R"({{"countPlayAllTime": 4, "padding": "{}{}", "big": 1e400}})", padding, padding),
         "Cannot keep a copy of"},
        // The game's own layout is larger.
        {"a file that the game's first save makes larger",
         fmt::format(R"({{"countPlayAllTime":4,"numUndo":3,"music":true,"padding":"{}"}})", padding), "Cannot write"},
    };
    for (const auto& [what, file, failed] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        data.write("settings.json", file);
        // prlimit sets the limit and then runs the game under it, so the data folder can be filled
        // beforehand without being limited.
        ChildProcess game(
            {kOffscreen, "prlimit", fmt::format("--fsize={}", kLimit), kProgram, "--data-dir", data.getPath()});
        EXPECT_TRUE(eventually([&] { return game.getErrors().find(failed) != std::string::npos; })) << game.getErrors();
        EXPECT_THAT(game.getErrors(), HasSubstr("File too large"));
        // Linux also sends SIGXFSZ for a write past the limit, which ends a process by default, so
        // the game must outlive the signal as well as the failed write.
        EXPECT_TRUE(game.isRunning());
        EXPECT_EQ(game.terminate(), 0) << game.getErrors();
        // Neither a copy nor a temporary file is left, and the file is as it was.
        const auto left = data.list();
        EXPECT_THAT(left, testing::ElementsAre(testing::Key("kavrin.lock"), testing::Key("settings.json")));
        // The lookup is guarded because at() throws for a missing name, and comparing inside one
        // condition keeps a failure from printing the whole padded file.
        EXPECT_TRUE(left.contains("settings.json") && left.at("settings.json") == file);
    }
}

TEST(Program, RunsOnceInstalledEvenWithoutSound) {
    const TempFolder prefix;
    ChildProcess install({KAVRIN_CMAKE, "--install", engine::programFolder(), "--prefix", prefix.getPath()});
    // Everything below reads from the prefix, so a failed install ends the test here.
    ASSERT_EQ(install.wait(), 0) << install.getErrors();
    const std::string desktopEntry = prefix.read("share/applications/kavrin.desktop");
    EXPECT_THAT(desktopEntry, HasSubstr("Icon=kavrin"));
    // A search in each language that the entry speaks finds the game.
    const std::regex localized(R"(Comment(\[\w+\])=.*)");
    std::istringstream lines(desktopEntry);
    for (std::string line; std::getline(lines, line);) {
        // The capture keeps its brackets: "Comment[de]=..." gives "[de]", and the entry must then
        // have a line that starts with "Keywords[de]=".
        if (std::smatch locale; std::regex_match(line, locale, localized)) {
            EXPECT_THAT(desktopEntry, HasSubstr("\nKeywords" + locale[1].str() + "=")) << line;
        }
    }
    ChildProcess entry({"desktop-file-validate", prefix.pathOf("share/applications/kavrin.desktop")});
    EXPECT_EQ(entry.wait(), 0);
    // The validator can print warnings and still exit with 0, so its output has to be empty too.
    EXPECT_EQ(entry.getOutput() + entry.getErrors(), "") << "the desktop entry is well formed";
    // These letters are part of the signature at the start of a PNG file, so an empty or missing
    // icon does not pass.
    EXPECT_THAT(prefix.read("share/icons/hicolor/256x256/apps/kavrin.png"), HasSubstr("PNG"));

    // The driver name matches none in SDL, so sound cannot start. The copy under the prefix is
    // run, which has to find its assets in the installed layout.
    ChildProcess game({kOffscreen, "SDL_AUDIODRIVER=none-such", prefix.pathOf("bin/kavrin")});
    ASSERT_TRUE(hasLaunched(game));
    EXPECT_EQ(game.terminate(), 0) << game.getErrors();
    EXPECT_THAT(game.getErrors(), Not(HasSubstr("Missing asset")));
}

} // namespace
