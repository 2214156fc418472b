#include "arcade/bomb/BombHud.h"
#include "arcade/bomb/GUIMenuBomb.h"
#include "core/Keys.h"
#include "engine/storage/SettingsStore.h"
#include "menus/GUILobby.h"
#include "support/LoopbackServer.h"
#include "support/MenuRoutes.h"
#include "support/StoredGame.h"
#include "support/Tour.h"
#include "ui/GUIDialog.h"

#include <gmock/gmock.h>

using namespace kavrin;

namespace {

using Values = SettingsStore::Values;

/// Enough for any turn of a line ball game.
constexpr float kPlayOutTime = 2;

/// The ways out of a game that the player did not choose.
enum class Way {
    /// The first update request that an installation gets shows the lobby at once.
    FirstUpdateRequest,
    /// Cancel on the update question shows the lobby.
    RefusedUpdate,
    /// OK on it opens the store page and quits, and the host may end the process at once.
    AcceptedUpdate,
    Quit,
    Background,
};

constexpr std::array kWays{Way::FirstUpdateRequest, Way::RefusedUpdate, Way::AcceptedUpdate, Way::Quit,
                           Way::Background};
constexpr std::array kWayNames{"the first update request", "a refused update", "an accepted update", "quitting",
                               "the background"};

struct Game {
    std::string name;
    std::string tour;
    /// Runs on the store before the first launch.
    std::function<void()> prepare = {};
    /// The stored keys that hold the game; one that ends in '*' stands for all that begin so.
    std::vector<std::string> keys = {};
    /// How long the turn under way takes to play out; Back is pressed after that to learn what it saves. Where the
    /// game changes with time itself it is 0, and Back is pressed at the same moment as the game is left.
    float settleTime = 0;
    /// The turn is let play out before the game is left.
    bool playedOut = false;
    /// After the move; the turn under way goes on meanwhile.
    std::function<void(Player&)> afterMove = {};
    /// Before Back.
    std::function<void(Player&)> beforeBack = {};
};

std::ostream& operator<<(std::ostream& out, const Game& row) {
    return out << row.name;
}

/// What a launch would find of the game if the process ended now.
Values storedGame(const Player& player, const Game& row) {
    return storedKeys(player, row.keys);
}

/// One run of the game, with the configuration reply held back.
class GameRun {
public:
    GameRun(const Game& row, Way way)
        : row(row), tour(findTour(row.tour)), server([](const LoopbackServer::Request& request) {
              constexpr auto kOfferedUpdate = R"({"need_update":2})";
              return request.target == "/?a=20&v=16" ? LoopbackServer::Reply{.body = kOfferedUpdate, .stall = true}
                                                     : LoopbackServer::Reply{};
          }),
          player({.server = server.url(), .prepare = [&row, way] {
                      regularPlayer().prepare();
                      store(keys::countUpdate, way == Way::FirstUpdateRequest ? 0 : 1);
                      if (row.prepare)
                          row.prepare();
                  }}) {
        player.afterFrame = [this] { ++frames; };
        tour.open(player);
        player.wait(1);
    }

    /// Plays until the game takes a move, and leaves the turn under way.
    void playOneMove() {
        const std::string before = tour.describe();
        for (int attempt = 0; attempt < 40 && tour.describe() == before; ++attempt) {
            if (GUIManager::getInstance().getLastGui() == &tour.screen()) {
                tour.makeMove(player);
                player.step();
            } else {
                tour.play(player);
            }
        }
        ASSERT_NE(tour.describe(), before) << "no move";
        if (row.afterMove)
            row.afterMove(player);
        if (row.playedOut)
            player.wait(kPlayOutTime);
    }

    /// Leaves the game that way, and answers with how many frames it took.
    int leave(Way way) {
        const int start = frames;
        switch (way) {
        case Way::FirstUpdateRequest:
            deliver();
            break;
        case Way::RefusedUpdate:
        case Way::AcceptedUpdate:
            deliver();
            EXPECT_TRUE(player.waitForScreen<GUIDialog>(3));
            player.wait(1);
            if (way == Way::AcceptedUpdate) {
                player.tapButton(GUIDialog::Button::Ok);
                EXPECT_TRUE(player.hasQuit());
                return frames - start;
            }
            player.tapButton(GUIDialog::Button::Cancel);
            break;
        case Way::Quit:
            player.restart();
            return 0;
        case Way::Background:
            player.enterBackground();
            EXPECT_TRUE(tour.screen().isShown());
            return 0;
        }
        EXPECT_THAT(GUIManager::getInstance().getListGui(), testing::ElementsAre(&gui<GUILobby>()));
        return frames - start;
    }

    /// What Back saves after so many frames more, or once the turn has played out.
    Values backSaves(int afterFrames) {
        player.step(std::max(afterFrames, static_cast<int>(row.settleTime / Player::kFrameTime)));
        if (row.beforeBack)
            row.beforeBack(player);
        player.pressBack();
        return storedGame(player, row);
    }

    const Game& row;
    const Tour& tour;
    LoopbackServer server;
    Player player;
    int frames = 0;

private:
    void deliver() {
        server.release();
        player.waitForReplies();
        player.step();
    }
};

const std::vector<std::string> kDropKeys{"dataMerge", "saveScoreMerge", "highscoreMerge"};
const std::vector<std::string> kTwentyKeys{"currentRowTwenty", "maxNumberTwenty",    "timeTwenty",
                                           "saveScoreTwenty",  "highscoreSumTwenty", "numTwenty*"};
const std::vector<std::string> kBubbleKeys{"isPlayingBubble", "scoreBubble", "dataBubble", "saveRandBubble",
                                           "highscoreBubble"};
const std::vector<std::string> kBombKeys{"currentTime", "currentMode", "arrCell", "arrBomb"};

Game ballGame(const std::string& tour, const std::string& mode, std::string scoreKey) {
    return {.name = tour,
            .tour = tour,
            .keys = {"isPlaying" + mode, "data" + mode, std::move(scoreKey)},
            .playedOut = true};
}

const Game kGames[]{
    {.name = "drop",
     .tour = "drop",
     .prepare = [] { store(keys::isTutorial, false); },
     .keys = kDropKeys,
     .settleTime = 3},
    {.name = "dropTutorial", .tour = "drop", .keys = kDropKeys, .settleTime = 3},
    {.name = "pop",
     .tour = "pop",
     .keys = {"dataPop", "maxNum", "numBomb", "saveScorePop", "highscorePop"},
     .settleTime = 3},
    {.name = "twenty",
     .tour = "twenty",
     .prepare = [] { store(IntKey{keys::firstTimeTwenty.name}, 0); },
     .keys = kTwentyKeys},
    {.name = "twentyTutorial", .tour = "twenty", .keys = kTwentyKeys},
    {.name = "bubble",
     .tour = "bubble",
     .prepare = [] { store(keys::showHelpBubble, false); },
     .keys = kBubbleKeys,
     .settleTime = 3},
    {.name = "bubbleTutorial", .tour = "bubble", .keys = kBubbleKeys, .settleTime = 3},
    {.name = "bomb", .tour = "bomb", .prepare = [] { store(keys::showHelpBomb, false); }, .keys = kBombKeys},
    {.name = "bombTutorial", .tour = "bomb", .keys = kBombKeys},
    {.name = "bombLevelMenu",
     .tour = "bomb",
     .prepare = [] { store(keys::showHelpBomb, false); },
     .keys = kBombKeys,
     .afterMove =
         [](Player& player) {
             player.tapButton(BombButton::Face);
             player.wait(1);
         },
     .beforeBack = [](Player& player) { player.tapButton(GUIMenuBomb::Button::Close); }},
    ballGame("classic", "Normal", "score"),
    ballGame("oldlook", "Normal", "score"),
    ballGame("large", "Extra", "scoreExtra"),
    ballGame("levels", "Level", "scoreLevel"),
    ballGame("bricks", "Challenge", "scoreChallenge"),
};

class UnaskedLeave : public testing::TestWithParam<Game> {};

TEST_P(UnaskedLeave, SavesTheGameAsBackWould) {
    const Game& row = GetParam();
    for (const Way way : kWays) {
        SCOPED_TRACE(kWayNames[static_cast<std::size_t>(way)]);
        // One run at a time: they share the services.
        int frames = 0;
        Values stored;
        {
            GameRun left(row, way);
            ASSERT_NO_FATAL_FAILURE(left.playOneMove());
            frames = left.leave(way);
            stored = storedGame(left.player, row);
        }
        GameRun backed(row, way);
        const Values before = storedGame(backed.player, row);
        ASSERT_NO_FATAL_FAILURE(backed.playOneMove());
        const Values saved = backed.backSaves(frames);
        EXPECT_NE(saved, before);
        EXPECT_EQ(stored, saved);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, UnaskedLeave, testing::ValuesIn(kGames),
                         [](const auto& info) { return info.param.name; });

} // namespace

/// The block puzzle keeps its game in memory only, and goes on with it at the next visit.
TEST(UnaskedLeave, TheBlockPuzzleGoesOnAtTheNextVisit) {
    const Game row{.name = "block", .tour = "block", .settleTime = 3};
    std::string afterVisit;
    {
        GameRun left(row, Way::FirstUpdateRequest);
        ASSERT_NO_FATAL_FAILURE(left.playOneMove());
        left.leave(Way::FirstUpdateRequest);
        left.tour.open(left.player);
        left.player.wait(row.settleTime);
        afterVisit = left.tour.describe();
    }
    GameRun stayed(row, Way::FirstUpdateRequest);
    ASSERT_NO_FATAL_FAILURE(stayed.playOneMove());
    stayed.player.wait(row.settleTime);
    EXPECT_EQ(afterVisit, stayed.tour.describe());
}
