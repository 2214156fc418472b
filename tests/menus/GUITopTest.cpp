/*
 * Checks the panel that opens for a mode, with its score list, the player's own line, the name
 * dialog and the welcome for a high rank. Requests go to local servers, and ScoreServer is given
 * the rank that it reports for the player. waitForReplies lets the answers arrive before a check,
 * and a restart shows which values were stored. Screens opened with Play must lead back to the
 * same panel.
 */
#include "menus/GUITop.h"

#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "menus/GUIChangeName.h"
#include "menus/GUILobby.h"
#include "support/MenuRoutes.h"
#include "support/ScoreServer.h"
#include "ui/GUIDialog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace kavrin;
using testing::ElementsAre;

namespace {

using Request = LoopbackServer::Request;

void openPanel(Player& player, LobbyMode mode) {
    // Replies still open from the launch are settled first, so that the second wait covers the
    // panel's own requests.
    player.waitForReplies();
    chooseMode(player, mode);
    player.waitForReplies();
}

/// Ends when the server has confirmed the name.
void enterName(Player& player, const std::string& name) {
    player.tapPicture("btnTop.png");
    player.type(name);
    player.tapPicture("btnOk.png");
    player.waitForReplies();
    // A failed ASSERT here leaves this helper but not the test that called it, which goes on to
    // its own checks.
    ASSERT_TRUE(player.isOnTop<GUIDialog>());
    player.wait(0.5f);
    player.tapButton(GUIDialog::Button::Ok);
}

// Counts exact matches only, so a name inside a longer text is not counted.
std::ptrdiff_t countTexts(const Player& player, const std::string& text) {
    return std::ranges::count(player.getTexts(), text);
}

} // namespace

TEST(GUITop, AServerThatNeverAnswersLeavesTheListEmptyAndHoldsNothingUp) {
    // The server accepts requests but holds its answers back, so this test must not call
    // waitForReplies.
    const LoopbackServer silent([](const Request&) { return LoopbackServer::Reply{.stall = true}; });
    Player player({.server = silent.url(), .countryServices = {silent.url(), silent.url()}});
    chooseMode(player, LobbyMode::Time);
    EXPECT_THAT(player.getTexts(),
                ElementsAre("Time Mode", localizedString("NO_DATA"), "No Name", "Best: 0", "Rank: ----"));

    player.tapPicture("btnPlay.png");
    EXPECT_TRUE(player.isOnTop<GUILine>());
    // The score changes while the game covers the panel, so the panel has to read it again on
    // return.
    game->highscoreTime = 35;
    player.pressBack();
    EXPECT_TRUE(player.showsText("Time Mode") && player.showsText("Best: 35"));
    player.tapPicture("btnBack.png");
    EXPECT_TRUE(player.isOnTop<GUILobby>());
}

TEST(GUITop, NormalIsPlayedInTheOldLookByItsButtonOrItsSkin) {
    Player player;
    playMode(player, LobbyMode::OldLook);
    player.pressBack();
    player.tapPicture("btnPlay.png");
    EXPECT_TRUE(player.isOnTop<GUILoading>());

    player.pressBack();
    playMode(player, LobbyMode::Normal);
    EXPECT_TRUE(player.isOnTop<GUILine>());

    // With the old look stored as the skin, the Normal button itself leads to the other game
    // screen.
    player.restart([] { store(keys::typeBallNew, GameClient::kOldLookSkin); });
    playMode(player, LobbyMode::Normal);
    EXPECT_TRUE(player.isOnTop<GUILoading>());
}

TEST(GUITop, TheListFillsFromTheServerAndScrolls) {
    const ScoreServer server(4);
    Player player({.server = server.url()});
    openPanel(player, LobbyMode::Normal);
    EXPECT_FALSE(player.showsText(localizedString("NO_DATA")));
    EXPECT_TRUE(player.showsText("Rival 1") && player.showsText("20.000") && player.showsPicture("level19.png"));
    EXPECT_TRUE(player.showsPicture("rank3.png") && player.showsPicture("bgCell3.png"));
    // The first three ranks appear as pictures, and numbers begin at 4.
    EXPECT_FALSE(player.showsText("3"));
    EXPECT_TRUE(player.showsText("4"));

    // Each drag moves the list up by 350, and three of them reach the last row. The wait lets the
    // list come to rest.
    for (int drags = 0; drags < 3; ++drags)
        player.drag({240, 250}, {240, 600});
    player.wait(2);
    EXPECT_TRUE(player.showsText("Rival 20"));
    // The first row is out of view by now and must no longer be shown.
    EXPECT_FALSE(player.showsPicture("rank1.png") || player.showsPicture("bgCell1.png"));
}

TEST(GUITop, ANameTravelsToTheServerAndBackIntoTheList) {
    const std::pair<std::string, std::string> typedAndShown[]{
        {"Đặng Thư", "Đặng Thư"},
        {"Дмитрий", "Дмитрий"},
        {"a&score=9%20\"'😀", "a&score=9%20\"'😀"},
        {"   ", "   "},
        {"Ярослав Мудрый", "Ярослав М..."},
        {std::string(500, 'W'), std::string(18, 'W') + "..."},
    };
    for (const auto& [typed, shown] : typedAndShown) {
        SCOPED_TRACE(shown);
        const ScoreServer server(4);
        Player player({.server = server.url(), .prepare = [] { store(keys::highscore, 70); }});
        openPanel(player, LobbyMode::Normal);
        enterName(player, typed);

        // The server and the store get the name in full; shortening is a matter of display. The
        // shown form appears twice, in the player's own line and in the list.
        EXPECT_THAT(server.getSubmissions(), ElementsAre("kavrin4_normal 70 " + typed));
        EXPECT_EQ(countTexts(player, shown), 2);
        EXPECT_EQ(player.findPictures("bgCell1.png").size(), 2u);
        EXPECT_TRUE(player.showsText("Rank: 4") && player.showsPicture("btnEdit.png"));
        EXPECT_EQ(load(keys::namePlayer), typed);
    }
}

TEST(GUITop, ANameFromAnotherModeEntersTheNormalListToo) {
    const ScoreServer server(20);
    Player player({.server = server.url(), .prepare = [] {
                       store(keys::highscore, 70);
                       store(keys::highscoreTime, 45);
                   }});
    openPanel(player, LobbyMode::Time);
    enterName(player, "Ann");
    // The mode in view is sent first, then the Normal score under the same new name.
    EXPECT_THAT(server.getSubmissions(), ElementsAre("kavrin4_time 45 Ann", "kavrin4_normal 70 Ann"));
    EXPECT_TRUE(player.showsText("Rank: 20"));
    // Rank 20 brings no welcome, while the tests below expect one for rank 19.
    EXPECT_FALSE(player.showsPicture("youAreTop.png"));
}

TEST(GUITop, TheNameDialogRefusesAnEmptyNameAndClosesOnlyByItsButtons) {
    const ScoreServer server(4);
    Player player({.server = server.url()});
    openPanel(player, LobbyMode::Normal);
    player.tapPicture("btnTop.png");
    player.tapPicture("btnOk.png");
    player.wait(0.5f);
    EXPECT_TRUE(player.showsText(localizedString("NEED_INPUT_NAME")));

    // With a valid name typed, neither the back key nor a tap on the Play button behind may close
    // the dialog. The close button then throws the text away: nothing is sent and the name stays
    // empty.
    player.type("Ann");
    player.pressBack();
    player.tapPicture("btnPlay.png");
    ASSERT_TRUE(player.isOnTop<GUIChangeName>());
    player.tapPicture("btnClose.png");
    player.waitForReplies();
    EXPECT_TRUE(player.isOnTop<GUITop>());
    EXPECT_THAT(server.getSubmissions(), ElementsAre());
    EXPECT_EQ(game->namePlayer, "");
}

TEST(GUITop, ANameIsKeptAndShownWithoutAServer) {
    Player player;
    chooseMode(player, LobbyMode::Time);
    player.tapPicture("btnTop.png");
    player.type("Ann");
    player.tapPicture("btnOk.png");
    // Without a server there is no confirmation to wait for, so the dialog leads straight back to
    // the panel.
    EXPECT_TRUE(player.isOnTop<GUITop>());
    EXPECT_TRUE(player.showsText("Ann"));
    EXPECT_FALSE(player.showsText("No Name"));

    player.restart();
    chooseMode(player, LobbyMode::Normal);
    EXPECT_TRUE(player.showsText("Ann"));
}

TEST(GUITop, AHighRankIsWelcomedOncePerModeAndLaunch) {
    const ScoreServer server(19);
    Player player({.server = server.url()});
    openPanel(player, LobbyMode::Normal);
    enterName(player, "Ann");
    // The restart begins a new launch, in which the welcome is due again, and 25 is stored as the
    // earlier rank. The server's 19 then shows as 19(+6), since 25 - 19 = 6.
    player.restart([] { store(keys::top(0), 25); });

    openPanel(player, LobbyMode::Normal);
    player.wait(1);
    EXPECT_TRUE(player.showsPicture("youAreTop.png") && player.showsText("Welcome top 19 Server"));
    EXPECT_TRUE(player.showsText("Rank: 19(+6)"));

    // Opening the same mode again in this launch brings no second welcome, but the Time mode still
    // has its own.
    openPanel(player, LobbyMode::Normal);
    EXPECT_FALSE(player.showsPicture("youAreTop.png"));

    chooseMode(player, LobbyMode::Time);
    player.waitForReplies();
    EXPECT_TRUE(player.showsPicture("youAreTop.png"));
}

TEST(GUITop, AWelcomeGivesWayToTheNextOwnEntry) {
    const ScoreServer server(19);
    Player player({.server = server.url()});
    openPanel(player, LobbyMode::Normal);
    enterName(player, "Ann");
    // The server holds the best as it stands, so the panel asks for the list alone.
    player.restart();
    player.waitForReplies();
    chooseMode(player, LobbyMode::Normal);
    player.waitForReplies();
    EXPECT_TRUE(player.showsPicture("youAreTop.png"));

    // Asks for the player's entry once more while the welcome is showing; the reply has to take it
    // down.
    game->getMyTop(ScoreMode::Normal);
    player.waitForReplies();
    EXPECT_FALSE(player.showsPicture("youAreTop.png"));
    // The one submission comes from entering the name. The restarted launch adds none, because the
    // score has not changed.
    EXPECT_THAT(server.getSubmissions(), ElementsAre("kavrin4_normal 0 Ann"));
}
