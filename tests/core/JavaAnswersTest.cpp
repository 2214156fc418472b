/*
 * Checks how the game acts on what comes back from Java: the answer to a question, the end of a
 * video and the button pressed in a native dialog. The tests call the entry points directly, then
 * look at the game, the screen and the recorded calls to Java.
 */
#include "core/CDialog.h"
#include "core/GameClient.h"
#include "core/JNIUtils.h"
#include "core/Localization.h"
#include "support/JavaRecorder.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

TEST(JavaAnswers, AnAppIsInstalledOnlyWhenJavaSaysOne) {
    JavaRecorder& side = JavaRecorder::install();
    // With no answer prepared, the app counts as not installed.
    EXPECT_FALSE(JNIUtils::checkInstallApp("other"));
    for (const int answer : {0, 1, 2}) {
        side.answers["checkInstallApp"] = answer;
        EXPECT_EQ(JNIUtils::checkInstallApp("other"), answer == 1);
    }
}

TEST(JavaAnswers, OnlyAVideoWatchedToItsEndEarnsTickets) {
    Player player;
    game->onReward(0);
    EXPECT_TRUE(player.showsText(localizedString("NOT_FINISH_REWARD")));
    EXPECT_EQ(game->selfPlayer.tickets, 5);
    EXPECT_EQ(player.countJavaCalls("sendEvent(not_finish_show_ads, 1)"), 1);

    // Both 1 and 2 count as watched and earn 3 tickets apiece, 5 + 3 + 3 = 11.
    game->onReward(1);
    game->onReward(2);
    EXPECT_EQ(player.countJavaCalls("sendEvent(finish_show_ads, 2)"), 1);
    // The tickets are read after a restart, so they must have been stored and not just added in
    // memory.
    player.restart();
    EXPECT_EQ(game->selfPlayer.tickets, 11);
}

TEST(JavaAnswers, NativeDialogsQuitOrOpenTheDownloadLink) {
    const struct {
        int dialog, button;
        bool quits;
        // The quitting button differs: 0 in dialogs 0 and 2, but 1 in dialog 1. Dialog 3 quits
        // even on button 5, and unknown dialogs do nothing.
        int linksOpened;
    } cases[] = {{0, 0, true, 0},  {0, 1, false, 0}, {1, 1, true, 0},  {1, 0, false, 0}, {2, 0, true, 0},
                 {2, 1, false, 1}, {3, 5, true, 0},  {7, 0, false, 0}, {-1, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << ", button " << c.button);
        // Made anew for each case, so that a quit or an opened link does not carry over to the
        // next one.
        const Player player;
        CDialog::processDialogCallback(c.dialog, c.button);
        EXPECT_EQ(player.hasQuit(), c.quits);
        EXPECT_EQ(player.countJavaCalls("openLink()"), c.linksOpened);
    }
}

} // namespace
} // namespace kavrin
