#include "desktop/StartNotice.h"

#include "core/JsonValue.h"
#include "desktop/ChildProcess.h"
#include "desktop/FolderLock.h"
#include "desktop/VirtualScreen.h"
#include "engine/files/Files.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace kavrin {
namespace {

using testing::MatchesRegex;

const std::string kProgram = programFolder() + "/kavrin";

/// The real program on a virtual screen, where an error before its window opens also shows in a message window.
class StartNoticeTest : public testing::Test {
protected:
    using Dialog = VirtualScreen::Dialog;

    explicit StartNoticeTest(int width = 1280, int height = 1000) : screen(width, height) {}

    void SetUp() override { ASSERT_TRUE(screen.start()); }

    /// In a locale without UTF-8, which the message must not depend on.
    ChildProcess::Command onScreen(ChildProcess::Command command) const {
        command.insert(command.begin(), {screen.getVariable(), "LC_ALL=C"});
        return command;
    }

    /// Runs xdotool commands on the screen.
    void drive(const ChildProcess::Command& commands) const {
        ChildProcess::Command command{screen.getVariable(), "xdotool"};
        command.insert(command.end(), commands.begin(), commands.end());
        ChildProcess tool(command);
        EXPECT_EQ(tool.wait(), 0) << tool.getErrors();
    }

    /// The program says why in one line, holds its message window, whole on the screen, until the player presses
    /// Return there, and then fails. Returns what the window showed.
    std::optional<engine::Image> expectNotice(ChildProcess& program, const std::string& reason) const {
        std::vector<Dialog> dialogs;
        if (!eventually([&] { return !(dialogs = screen.listDialogs()).empty() || !program.isRunning(); }) ||
            dialogs.empty()) {
            ADD_FAILURE() << "no message window: " << program.getErrors();
            return std::nullopt;
        }
        EXPECT_THAT(program.getErrors(), MatchesRegex("kavrin: [^\n]*" + reason + "[^\n]*\n"));
        EXPECT_EQ(dialogs.size(), 1);
        const Dialog dialog = dialogs.front();
        EXPECT_EQ(dialog.title, "Kavrin");
        const bool whole = dialog.x >= 0 && dialog.y >= 0 && dialog.x + dialog.width <= screen.getWidth() &&
                           dialog.y + dialog.height <= screen.getHeight();
        EXPECT_TRUE(whole) << dialog.width << "x" << dialog.height << " at " << dialog.x << ", " << dialog.y;

        // A message that did not wait would be gone by then, with its program.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(program.isRunning());
        EXPECT_EQ(screen.listDialogs().size(), 1);
        // X takes no picture of what lies off the screen.
        auto look = whole ? std::optional(screen.capture(dialog)) : std::nullopt;
        // The window of a first copy has the keyboard.
        drive({"windowfocus", "--sync", std::to_string(dialog.id)});
        drive({"key", "Return"});
        EXPECT_EQ(program.wait(), 1);
        EXPECT_TRUE(screen.listDialogs().empty());
        return look;
    }

    VirtualScreen screen;
};

TEST_F(StartNoticeTest, ASecondCopySaysSoUntilClosedAndTheFirstPlaysOnUntouched) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.stall = true}; });
    const TempFolder data;
    data.write("settings.json", R"({"language": 2})");
    // Another data folder, whose settings file is the first's.
    const TempFolder linked;
    std::filesystem::create_symlink(data.pathOf("settings.json"), linked.pathOf("settings.json"));
    ChildProcess first(onScreen({kProgram, "--data-dir", data.getPath(), "--server", server.url()}));
    ASSERT_TRUE(eventually([&] {
        const JsonValue saved = JsonValue::parse(data.read("settings.json"));
        return saved["countPlayAllTime"].asInt() == 1 && saved["desktopDeviceId"].asString().has_value();
    })) << first.getErrors();
    ASSERT_TRUE(eventually([&] { return screen.listDialogs().empty(); }));
    const auto files = data.list();

    const std::pair<std::string, std::string> seconds[] = {
        {data.getPath(), data.getPath()},
        {linked.getPath(), std::filesystem::canonical(data.getPath())},
    };
    for (const auto& [folder, named] : seconds) {
        SCOPED_TRACE(folder);
        ChildProcess second(onScreen({kProgram, "--data-dir", folder}));
        ASSERT_TRUE(expectNotice(second, " already running on " + named));
        EXPECT_EQ(data.list(), files);
        EXPECT_TRUE(std::filesystem::is_symlink(linked.pathOf("settings.json")));
    }
    EXPECT_TRUE(first.isRunning());
    EXPECT_EQ(first.terminate(), 0) << first.getErrors();
}

/// Holds the lock of a data folder as a first copy would, with the settings file that the case gives, if any.
struct Occupied {
    explicit Occupied(const std::function<void(const TempFolder&)>& prepare) {
        prepare(data);
        lock = ::open(data.pathOf(FolderLock::kFileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        flock(lock, LOCK_EX);
    }
    ~Occupied() { close(lock); }
    Occupied(const Occupied&) = delete;
    Occupied& operator=(const Occupied&) = delete;

    TempFolder data;
    int lock = -1;
};

TEST_F(StartNoticeTest, ASecondCopySpeaksTheStoredLanguageAndOnlyReadsTheFolder) {
    const auto settings = [](const std::string& json) {
        return [json](const TempFolder& data) { data.write("settings.json", json); };
    };
    const std::pair<std::function<void(const TempFolder&)>, const char*> cases[] = {
        {[](const TempFolder&) {}, "en"},
        {settings(R"({"language": 0})"), "en"},
        {settings(R"({"language": 2})"), "ru"},
        {settings(R"({"language": 1})"), "vi"},
        {settings(R"({"language": 3})"), "in"},
        // The game itself counts an unknown language as Vietnamese, and keeps the members of a file that read.
        {settings(R"({"language": 7})"), "vi"},
        {settings(R"({"score": 1e999, "language": 2})"), "ru"},
        // The store would set this file aside; it stays, and so does English.
        {settings(R"({"language": 2)"), "en"},
        {settings(R"({"language": "2"})"), "en"},
        {[](const TempFolder& data) { mkfifo(data.pathOf("settings.json").c_str(), 0644); }, "en"},
        {[](const TempFolder& data) { std::filesystem::create_directory(data.pathOf("settings.json")); }, "en"},
    };
    // Each case on a folder of the same name, so that a message in the same language is the same picture.
    const std::string folder = TempFolder().getPath();
    std::map<std::string, engine::Image> looks;
    for (const auto& [prepare, language] : cases) {
        SCOPED_TRACE(language);
        const Occupied occupied(prepare);
        const std::filesystem::path place = folder;
        std::filesystem::create_directory_symlink(occupied.data.getPath(), place);
        const auto files = occupied.data.list();
        ChildProcess copy(onScreen({kProgram, "--data-dir", folder}));
        const auto look = expectNotice(copy, " already running on " + folder);
        std::filesystem::remove(place);
        ASSERT_TRUE(look);
        EXPECT_EQ(occupied.data.list(), files);
        if (const auto [first, added] = looks.emplace(language, *look); !added) {
            EXPECT_EQ(first->second.pixels, look->pixels) << "the same words in the same language";
        }
    }
    ASSERT_EQ(looks.size(), 4);
    for (const auto& [language, look] : looks) {
        if (language != "en") {
            EXPECT_NE(look.pixels, looks.at("en").pixels) << language << " shows English";
        }
    }
    // The Russian line has ten letters more than the English one; cut at its first Cyrillic letter, it would be
    // narrower.
    EXPECT_GT(looks.at("ru").width, looks.at("en").width);
}

TEST_F(StartNoticeTest, OtherErrorsBeforeTheWindowShowTooButABadOptionOnlyInTheTerminal) {
    const TempFolder elsewhere;
    std::filesystem::copy_file(kProgram, elsewhere.pathOf("kavrin"));
    const std::pair<ChildProcess::Command, std::string> shown[] = {
        {{"SDL_VIDEODRIVER=dummy", kProgram}, "OpenGL"},
        {{elsewhere.pathOf("kavrin")},
         "cannot find the assets folder; looked in " + elsewhere.pathOf("assets") + " and " +
             std::filesystem::path(elsewhere.getPath()).parent_path().string() + "/share/kavrin/assets"},
        {{"HOME=", kProgram}, "--data-dir"},
    };
    for (const auto& [command, reason] : shown) {
        SCOPED_TRACE(reason);
        ChildProcess game(onScreen(command));
        expectNotice(game, reason);
    }

    ChildProcess typed(onScreen({kProgram, "--fly"}));
    EXPECT_EQ(typed.wait(), 1);
    EXPECT_THAT(typed.getErrors(), MatchesRegex("kavrin: [^\n]*--fly[^\n]*\n"));
    EXPECT_TRUE(screen.listDialogs().empty());
}

TEST(StartNoticeText, WithoutItsTextsTheMessageReadsAsTheEnglishOne) {
    const std::runtime_error error("cannot find the assets folder; looked in /a/assets and /share/kavrin/assets");
    StartNotice notice;
    const std::string plain = notice.describe(error);
    EXPECT_EQ(plain, std::string("Kavrin cannot start:\n") + error.what());
    const TempFolder data;
    notice.setDataFolder(data.getPath());
    notice.setAssetFolder(programFolder() + "/assets");
    EXPECT_EQ(notice.describe(error), plain);
}

/// A screen as small as a desktop gets, where a message in one line would be cut on both sides.
class StartNoticeOnASmallScreen : public StartNoticeTest {
protected:
    StartNoticeOnASmallScreen() : StartNoticeTest(640, 480) {}
};

TEST_F(StartNoticeOnASmallScreen, AMessageOfAnyLengthShowsInLinesThatFitAndTheLogKeepsItsOne) {
    const TempFolder russian;
    russian.write("settings.json", R"({"language": 2})");
    const std::string driver = "/usr/lib/x86_64-linux-gnu/" + std::string(80, 'x') + "/video/driver.so";
    // Where each place the program looks in for its assets is longer than a line.
    const TempFolder deep;
    std::filesystem::path folder = deep.getPath();
    for (int level = 0; level < 4; ++level)
        folder /= "a-folder-with-the-long-name-that-some-people-give";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kProgram, folder / "kavrin");
    const std::pair<ChildProcess::Command, std::string> cases[] = {
        {{"SDL_VIDEODRIVER=dummy", kProgram, "--data-dir", russian.getPath()}, "OpenGL"},
        // A path longer than a line, which the log line keeps whole.
        {{"SDL_VIDEODRIVER=" + driver, kProgram}, "cannot open the display: " + driver},
        {{(folder / "kavrin").string()}, "looked in " + (folder / "assets").string() + " and "},
    };
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(reason);
        ChildProcess game(onScreen(command));
        expectNotice(game, reason);
    }
}

} // namespace
} // namespace kavrin
