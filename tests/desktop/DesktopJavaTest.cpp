#include "desktop/DesktopJava.h"

#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/JNIUtils.h"
#include "engine/base/Service.h"
#include "engine/storage/SettingsStore.h"
#include "support/Eventually.h"
#include "support/Player.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kavrin {
namespace {

void installDesktopJava() {
    java().install(std::make_unique<DesktopJava>());
}

// Plays a whole run of the program. Shutting the services down at the end makes the next run find
// the id in the folder and not in memory.
std::string deviceIdOfARun(const TempFolder& data) {
    settings().open(data.getPath());
    installDesktopJava();
    std::string id = JNIUtils::getDeviceId();
    shutDownServices();
    return id;
}

TEST(DesktopJava, MakesOneDeviceIdForEachDataFolder) {
    const TempFolder mine;
    const TempFolder yours;
    const std::string id = deviceIdOfARun(mine);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(deviceIdOfARun(mine), id);
    EXPECT_NE(deviceIdOfARun(yours), id);
}

TEST(DesktopJava, IsThisEditionWithNoOtherAppInstalled) {
    installDesktopJava();
    EXPECT_EQ(JNIUtils::getPackageApp(), build::kPackageId);
    EXPECT_FALSE(JNIUtils::checkInstallApp(build::kOldPackageId));
}

TEST(DesktopJava, ARewardedVideoCountsAsWatchedOnTheNextFrame) {
    Player player;
    installDesktopJava();
    const int tickets = game->selfPlayer.tickets;
    JNIUtils::showRewardedAds();
    // The reward does not arrive inside the call that shows the video, but with the next step. The
    // second step below makes sure it is paid once.
    EXPECT_EQ(game->selfPlayer.tickets, tickets);
    player.step();
    EXPECT_EQ(game->selfPlayer.tickets, tickets + 3);
    player.step();
    EXPECT_EQ(game->selfPlayer.tickets, tickets + 3);
}

TEST(DesktopJava, OpensOnlyWebLinksAndNeverThroughAShell) {
    const TempFolder tools;
    // A substitute opener that writes down how many arguments it got and the first of them. The
    // count would show a link split into several words.
    const auto opener = tools.write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> " + tools.pathOf("opened") + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // PATH holds this folder alone, so the real opener cannot be found. The script manages without
    // PATH, as echo is built into the shell.
    setenv("PATH", tools.getPath().c_str(), 1);

    installDesktopJava();
    // An empty text, a package name, another scheme, an option, a scheme that merely begins like
    // http, and a link with a blank.
    for (const char* refused : {"", "com.vtj.kavrin", "file:///etc/passwd", "--help", "httpx://a", "http://a b"})
        JNIUtils::openApp(refused);
    // Full of signs a shell would act on. They must arrive letter for letter.
    const std::string link = "https://store.example/?id=$(id);`id`&x='";
    JNIUtils::openApp(link);

    // The opener runs beside the test, so its file may appear late.
    EXPECT_TRUE(eventually([&] { return tools.read("opened").find(link) != std::string::npos; }));
    // Comparing the whole file also proves that none of the refused texts reached the opener.
    EXPECT_EQ(tools.read("opened"), "1:" + link + "\n");
    setenv("PATH", path.c_str(), 1);
}

} // namespace
} // namespace kavrin
