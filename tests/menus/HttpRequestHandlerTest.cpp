/*
 * Checks the two kinds of request made at launch: the remote configuration with its update
 * dialogs, and the country lookup. ConfiguredLaunch holds the configuration reply back until
 * deliver, so a test can decide which screen the player is on when it arrives. Replies with wrong
 * types, broken or oversized JSON and error codes must leave the game usable. Results are read
 * from the running game, from the store and from the recorded Java calls.
 */
#include "menus/HttpRequestHandler.h"

#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "menus/GUILobby.h"
#include "support/LoopbackServer.h"
#include "support/MenuRoutes.h"
#include "support/SlowDisk.h"
#include "ui/GUIDialog.h"

#include <gmock/gmock.h>

using namespace kavrin;

namespace {

using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

/// A launch, not the first, whose configuration reply is held back until `deliver`.
struct ConfiguredLaunch {
    // The reply is captured by copy, because the server may need it long after the constructor's
    // argument is gone.
    explicit ConfiguredLaunch(const Reply& reply, int countUpdate = 1)
        : server([reply](const Request& request) {
              // Only the configuration request gets the prepared reply, held back by the last
              // field; other requests get an empty one.
              return request.target == "/?a=20&v=16" ? Reply{reply.body, reply.status, "", true} : Reply{};
          }),
          player({.server = server.url(), .prepare = [countUpdate] {
                      store(keys::showLanguage, true);
                      store(keys::countUpdate, countUpdate);
                      store(keys::isNeedIP, 1);
                  }}) {}

    void deliver() {
        server.release();
        player.waitForReplies();
        player.wait(0.5f);
    }

    // Has to stand before the player, which takes its address while being built and is destroyed
    // first.
    LoopbackServer server;
    Player player;
};

} // namespace

TEST(RemoteConfiguration, AReplyChangesOnlyWhatItCarries) {
    const struct {
        Reply reply;
        /// fakeApp, idAdsBanner, idAdsFull, isNeedIP
        std::array<int, 4> expected;
    } cases[]{
        {{R"({"support":1,"idAdsBanner":2,"idAdsFull":3,"isNeedIP":1,"isOnline":1})"}, {1, 2, 3, 1}},
        {{R"({"idAdsFull":4})"}, {0, 1, 4, 0}},
        {{R"({"isNeedIP":2,"need_update":7})"}, {0, 1, 1, 0}},
        {{R"({"need_update":"1","support":true,"idAdsBanner":1e99,"link_update":5,"isNeedIP":[1]})"}, {0, 1, 1, 0}},
        {{R"({"need_update":1,"support":1})", 500}, {0, 1, 1, 1}},
        {{R"({"need_update":1,"support":)"}, {0, 1, 1, 1}},
        {{""}, {0, 1, 1, 1}},
        {{"[1]"}, {0, 1, 1, 1}},
        {{std::string(500'000, '[')}, {0, 1, 1, 1}},
        {{R"({"need_update":1,"x":")" + std::string(4'000'000, 'x') + "\"}"}, {0, 1, 1, 1}},
    };
    for (const auto& [reply, expected] : cases) {
        // The reply comes either right at the launch or three seconds into it, and both must end
        // in the lobby.
        for (const float arrival : {0.0f, 3.0f}) {
            // Cut to 80 characters, since some bodies run to millions.
            SCOPED_TRACE(reply.body.substr(0, 80));
            ConfiguredLaunch launch(reply);
            launch.player.wait(arrival);
            launch.deliver();
            EXPECT_EQ((std::array{game->fakeApp, game->idAdsBanner, game->idAdsFull, game->isNeedIP}), expected);
            EXPECT_EQ(load(keys::idAdsBanner), expected[1]);
            EXPECT_EQ(load(keys::isNeedIP), expected[3]);
            EXPECT_EQ(game->urlUpdate, build::kStorePage);
            EXPECT_TRUE(launch.player.waitForScreen<GUILobby>(3));
        }
    }
}

TEST(RemoteConfiguration, TheFirstUpdateRequestOnlyCutsTheSplashShort) {
    // A count of 0 means that no update has been asked for yet. This request only leads to the
    // lobby early, and the one after the restart shows the dialog with its default message.
    ConfiguredLaunch launch({R"({"need_update":1})"}, 0);
    launch.deliver();
    EXPECT_TRUE(launch.player.isOnTop<GUILobby>());

    launch.player.restart();
    launch.deliver();
    EXPECT_TRUE(launch.player.showsText("Please update new version app!"));
}

TEST(RemoteConfiguration, AForcedUpdateLeavesNoOtherWay) {
    for (const float arrival : {0.0f, 3.0f}) {
        ConfiguredLaunch launch(
            {R"({"need_update":1,"link_update":"https://a.example/b","updateMessage":"New#game"})"});
        Player& player = launch.player;
        // With a slow disk, a quit that did not wait for the writing would lose the changed
        // settings.
        settings().setDisk(slowDisk());
        player.wait(arrival);
        launch.deliver();
        player.wait(5);
        player.pressBack();
        // The # in the message is shown as a line break.
        EXPECT_TRUE(player.showsText("New\ngame"));
        EXPECT_FALSE(player.showsPicture("btnCancel.png") || player.hasQuit());

        player.tapButton(GUIDialog::Button::Ok);
        EXPECT_EQ(player.countJavaCalls("openApp(https://a.example/b)"), 1);
        EXPECT_TRUE(player.hasQuit());
        // What the reply changed is on the disk before the program is gone.
        player.restart();
        // The launch was prepared with 1 and the reply carried no isNeedIP, so a stored 0 shows
        // that the change was written before the quit.
        EXPECT_EQ(load(keys::isNeedIP), 0);
    }
}

TEST(RemoteConfiguration, ARefusedUpdateLeadsToTheLobbyFromAnywhere) {
    const std::function<void(Player&)> places[]{[](Player&) {}, goToLobby,
                                                [](Player& player) { chooseMode(player, LobbyMode::Time); }};
    for (const auto& goThere : places) {
        ConfiguredLaunch launch({R"({"need_update":2})"});
        goThere(launch.player);
        launch.deliver();
        launch.player.wait(5);
        ASSERT_TRUE(launch.player.isOnTop<GUIDialog>());
        launch.player.tapButton(GUIDialog::Button::Cancel);
        // Whatever was open when the reply came, Cancel leaves the lobby as the only screen.
        EXPECT_THAT(GUIManager::getInstance().getListGui(), testing::ElementsAre(&gui<GUILobby>()));
    }
}

TEST(RemoteConfiguration, AnEndlessMessageIsCutShort) {
    ConfiguredLaunch launch({R"({"need_update":2,"updateMessage":")" + std::string(900'000, 'x') + "\"}"});
    launch.deliver();
    // The shown text is 498 letters followed by three dots.
    EXPECT_TRUE(launch.player.showsText(std::string(498, 'x') + "..."));
}

TEST(CountryLookup, EachServiceIsReadInItsOwnShape) {
    const struct {
        int service;
        const char* body;
        /// None leaves the stored flag as it was.
        std::optional<bool> russian;
    } cases[]{
        {0, R"({"location":{"cc":"RU"}})", true},
        {0, R"({"location":{"cc":"RU","country_code":"VN"}})", false},
        {0, R"({"location":{"cc":"RUS","country_code":7}})", true},
        {0, R"({"location":"RU","cc":"RU"})", {}},
        {1, R"({"cc":"RUS"})", true},
        {1, R"({"cc":"ru"})", false},
        {1, R"({"cc":"RUSSIA"})", false},
        {1, R"({"cc":""})", {}},
        {1, R"({"cc":"RU")", {}},
    };
    const std::array targets{"/en?json", "/"};
    const std::array events{"sendEvent(ip_country, rus)", "sendEvent(ip_country_2, rus)"};
    LoopbackServer server;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        server.clearRequests();
        server.replyWith(row.body);
        // The stored flag starts as the opposite of the expected answer, so a row that changes
        // nothing cannot pass by chance. Rows without an answer start with true and must keep it.
        const bool before = !row.russian.value_or(false);
        PlayerOptions options{.prepare = [before] { store(keys::isRussia, before); }};
        // Only the service of this row gets the server's address, and the single recorded target
        // confirms that.
        options.countryServices.at(row.service) = server.url();
        Player player(options);
        // Drops the calls made while launching, so that the counts below belong to the lookup.
        player.javaCalls.clear();
        player.waitForReplies();

        EXPECT_THAT(server.getTargets(), testing::ElementsAre(targets.at(row.service)));
        EXPECT_EQ(load(keys::isRussia), row.russian.value_or(before));
        EXPECT_EQ(player.countJavaCalls(events.at(row.service)), row.russian == true ? 1 : 0);
        EXPECT_EQ(player.countJavaCalls(row.russian == true ? "setRussia(1)" : "setRussia(0)"), row.russian ? 1 : 0);
    }
}
