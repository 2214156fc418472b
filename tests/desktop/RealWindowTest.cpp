#include "desktop/ChildProcess.h"
#include "engine/files/Files.h"
#include "support/Eventually.h"
#include "support/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

namespace kavrin {
namespace {

/// The real program on a virtual X display, driven by real mouse and key events.
class RealWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return server.getOutput().ends_with('\n'); })) << server.getErrors();
        display = fmt::format("DISPLAY=:{}", std::stoi(server.getOutput()));
    }

    void launch(ChildProcess::Command command) {
        command.insert(command.begin(), {display, programFolder() + "/kavrin", "--data-dir", "."});
        program.emplace(command);
        ASSERT_TRUE(eventually([&] { return !program->getFolder().read("settings.json").empty(); }));
    }

    /// Runs xdotool commands on the game's window, which they call %1.
    std::string drive(const std::string& commands) const {
        ChildProcess::Command command{display, "xdotool", "search", "--sync", "--name", "^Kavrin$"};
        std::istringstream words(commands);
        command.insert(command.end(), std::istream_iterator<std::string>(words), {});
        ChildProcess tool(command);
        EXPECT_EQ(tool.wait(), 0) << commands << ": " << tool.getErrors();
        return tool.getOutput();
    }

    ChildProcess server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1000x24"}};
    std::string display;
    std::optional<ChildProcess> program;
};

Vec2 placeOfLanguageOk() {
    const Player player;
    const Node& ok = *player.findPictures("btnOk.png").at(0);
    return ok.toWorld(ok.getContentSize().centre());
}

TEST_F(RealWindowTest, OpensAtThreeToFiveAndQuitsFromTheBackground) {
    ASSERT_NO_FATAL_FAILURE(launch({}));
    EXPECT_THAT(drive("getwindowgeometry %1"), testing::HasSubstr("540x900"));
    drive("windowunmap --sync %1");
    EXPECT_EQ(program->terminate(), 0) << program->getErrors();
}

TEST_F(RealWindowTest, TakesClicksBetweenTheBarsAndEscapeAfterAPause) {
    const Vec2 ok = placeOfLanguageOk();
    ASSERT_NO_FATAL_FAILURE(launch({"--size", "480x800"}));
    drive("windowunmap --sync %1 windowmap --sync %1 windowmove %1 0 0 windowsize --sync %1 1000 400");

    // The scene now shows at half its size, between two bars of 380 pixels.
    drive(fmt::format("windowfocus --sync %1 mousemove {:.0f} {:.0f} click 1", 380 + ok.x / 2, 400 - ok.y / 2));
    ASSERT_TRUE(eventually(
        [&] { return program->getFolder().read("settings.json").find("\"language\"") != std::string::npos; }));

    drive("key Escape");
    EXPECT_EQ(program->wait(), 0) << program->getErrors();
}

} // namespace
} // namespace kavrin
