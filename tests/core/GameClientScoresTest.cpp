/*
 * Runs the score client against a local HTTP server and compares the exact requests, and what the
 * replies change in the game and the store. A submit goes out with sa=1, a top list is asked for
 * with sa=2 and the player's own entry with sa=3, while gid names the mode's board. Tests set the
 * server's reply first, then call the client, then let exchange() finish the traffic and empty the
 * request log, so that the next step sees its own requests alone.
 */
#include "core/GameClient.h"

#include "core/Endpoints.h"
#include "core/GameUtility.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/SettingsStore.h"
#include "support/JavaRecorder.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace kavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScoreClientTest : public testing::Test {
protected:
    ScoreClientTest() {
        endpoints().server = server.url("/");
        game->deviceId = "me";
    }

    /// Waits for every reply, and returns the requests made since the last call.
    std::vector<std::string> exchange() {
        // A reply can set off further requests, as a submit's does, so this goes on until nothing
        // is under way.
        EXPECT_TRUE(http().deliverUntilIdle());
        auto targets = server.getTargets();
        server.clearRequests();
        return targets;
    }

    /// Has the server say the same to a request for the list and to one for the own entry.
    void answerBothWith(const std::string& body, int status = 200) {
        server.replyWith(body, status);
        game->getTop(ScoreMode::Extra);
        game->getMyTop(ScoreMode::Extra);
        exchange();
    }

    /// A good reply for the large board with these further members.
    static std::string ok(const std::string& members) {
        return R"({"status": "OK", "gid": "kavrin4big_extra", )" + members + "}";
    }

    // Declared before the player, so it is up first and goes away last.
    LoopbackServer server;
    Player player;
};

TEST_F(ScoreClientTest, ALaunchAsksForEveryOwnEntry) {
    JavaRecorder::install().answers["getDeviceId"] = "a/1";
    // One rank is stored; the others must read as -1.
    settings().setInt("top3", 8);
    game->startScoreClient();
    const std::string start = "/?a=2000&sa=3&id=a%2F1&gid=kavrin4";
    EXPECT_THAT(exchange(), ElementsAre(start + "_normal", start + "_time", start + "big_level", start + "big_extra",
                                        start + "big_block"));
    EXPECT_THAT(game->previousRanks.values, ElementsAre(-1, -1, -1, 8, -1));
}

TEST_F(ScoreClientTest, ASubmitIsAnEmptyPostAndRefreshesTheModeThatTheReplyNames) {
    server.replyWith(R"({"status": "OK"})");
    game->insertTop(ScoreMode::Time, "Lê &score=9", "120");
    // The method and body are looked at before exchange(), which clears the log.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.getRequests()[0].method, "POST");
    EXPECT_EQ(server.getRequests()[0].body, "");
    // The & and = in the name are escaped, so they cannot pass for a second score. The reply has
    // no gid, and the refresh then asks for the large block board, not the time board of the
    // submit.
    EXPECT_THAT(exchange(),
                ElementsAre("/?a=2000&sa=1&id=me&name=L%C3%AA%20%26score%3D9&score=120&gid=kavrin4_time",
                            "/?a=2000&sa=2&top=20&gid=kavrin4big_block", "/?a=2000&sa=3&id=me&gid=kavrin4big_block"));
    EXPECT_EQ(http().getLimits().readTimeout, std::chrono::seconds(15));
}

TEST_F(ScoreClientTest, ATopListReplacesTheLastOne) {
    game->topLists[ScoreMode::Extra].resize(5);
    // The second user has a number for a name, no id and a score beyond a 32-bit int. These become
    // empty or 0, but the entry keeps its place, 2.
    answerBothWith(ok(R"("users": [{"name": "An", "score": "90", "id": "a"}, {"name": 1, "score": "99999999999"}])"));
    EXPECT_THAT(game->topLists[ScoreMode::Extra],
                ElementsAre(TopData{"An", "a", ScoreMode::Extra, 90, 1}, TopData{"", "", ScoreMode::Extra, 0, 2}));
}

TEST_F(ScoreClientTest, TheOwnEntryStoresNameAndRankButRaisesTheBestOnlyInMemory) {
    answerBothWith(ok(R"("user": {"name": "An", "score": "90", "top_position": 7})"));
    const TopData entry{"An", "me", ScoreMode::Extra, 90, 7};
    EXPECT_EQ(game->myTops[ScoreMode::Extra], entry);
    EXPECT_EQ(game->highscoreExtra, 90);
    EXPECT_EQ(load(keys::highscoreExtra), 0);
    EXPECT_EQ(load(keys::namePlayer), "An");
    EXPECT_EQ(settings().getInt("top2"), 7);

    // Here the score is a number and the rank a string, the reverse of the reply above; nothing of
    // it is taken. The reply after this one has a lower score, which must not pull the best down
    // from 90.
    answerBothWith(ok(R"("user": {"name": [], "score": 95, "top_position": "1"})"));
    EXPECT_EQ(game->myTops[ScoreMode::Extra], entry);

    answerBothWith(ok(R"("user": {"score": "10"})"));
    EXPECT_EQ(game->highscoreExtra, 90);
}

TEST_F(ScoreClientTest, FailedAndMalformedRepliesChangeNothing) {
    const std::string members = R"("users": [], "user": {"name": "An"})";
    // A parser that calls itself once per bracket would run out of stack on this.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The good members with a bad status code show that the code alone rules a reply out. The
    // exponent of the long number is 9 above the lowest 32-bit int, so lowering it by the 400
    // zeros would overflow.
    const std::pair<std::string, int> replies[] = {
        {ok(members), 404},
        {ok(members), 500},
        {"", 200},
        {"<html>", 200},
        {ok(members) + "}", 200},
        {deep, 200},
        {ok(R"("user": 0.)" + std::string(400, '0') + "1e-2147483639"), 200},
        {R"({"status": "FAIL", "gid": "kavrin4big_extra", )" + members + "}", 200},
        {R"({"status": 1, "gid": "kavrin4big_extra", )" + members + "}", 200},
        {ok(R"("users": {}, "user": "An")"), 200},
        {ok(R"("user": null, "users": )" + deep), 200},
    };
    // With one entry in place, a list wrongly taken from the empty "users" would show.
    game->topLists[ScoreMode::Extra].resize(1);
    const auto stored = settings().getValues();
    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body.substr(0, 80));
        answerBothWith(body, status);
        EXPECT_EQ(game->topLists[ScoreMode::Extra].size(), 1u);
        EXPECT_EQ(game->myTops[ScoreMode::Extra], TopData{.mode = ScoreMode::Extra});
        EXPECT_EQ(settings().getValues(), stored);
    }
}

TEST_F(ScoreClientTest, APanelSubmitsOnlyWhatTheServerLacksOfARankedPlayer) {
    const auto openPanel = [&] {
        game->pushOneTop(ScoreMode::Time);
        return exchange();
    };
    const auto submitted = ElementsAre("/?a=2000&sa=1&id=me&name=An&score=40&gid=kavrin4_time");
    game->namePlayer = "An";
    game->highscoreTime = 40;
    EXPECT_THAT(openPanel(), ElementsAre("/?a=2000&sa=2&top=20&gid=kavrin4_time"));

    game->topLists[ScoreMode::Time].resize(1);
    EXPECT_THAT(openPanel(), IsEmpty());

    // The entry for Time gets no position in this test, so a rank in another mode is enough to
    // count as ranked. After that, a lower score or a different name on the server each leads to a
    // submit.
    game->myTops[ScoreMode::Normal].position = 3;
    game->myTops[ScoreMode::Time] = {.name = "An", .score = 30};
    EXPECT_THAT(openPanel(), submitted);
    game->myTops[ScoreMode::Time] = {.name = "Bo", .score = 40};
    EXPECT_THAT(openPanel(), submitted);
    game->myTops[ScoreMode::Time] = {.name = "An", .score = 40};
    EXPECT_THAT(openPanel(), IsEmpty());
}

TEST_F(ScoreClientTest, WithoutAnAddressNothingIsSent) {
    endpoints().server.clear();
    game->startScoreClient();
    GameUtility::callHttpRequest(endpoints().configUrl(), {});
    EXPECT_TRUE(http().isIdle());
}

TEST_F(ScoreClientTest, AnEnteredNameIsConfirmedOnce) {
    server.replyWith(R"({"status": "OK"})");
    game->nameInputDone = true;
    for (const bool first : {true, false}) {
        game->insertTop(ScoreMode::Normal, "An", "5");
        player.waitForReplies();
        ASSERT_EQ(player.showsText(localizedString("FINISH_INPUT_NAME")), first);
        // The first round's message must be gone, or the second would find its text again;
        // nameInputDone is not set anew between them.
        GUIManager::getInstance().removeAllGui();
    }
}

} // namespace
} // namespace kavrin
