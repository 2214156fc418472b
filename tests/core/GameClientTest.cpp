/*
 * Restarts the game over prepared settings and checks what it makes of them, then what a launch,
 * the sounds and the ads send out. The usual path is store(), which puts a raw value under a key,
 * then freshGame(), which builds the game from the settings, then a look at the game or at what it
 * wrote back. A value has to be stored before freshGame() to be taken up. The game is global, so
 * tests reach it through the returned reference or through game.
 */
#include "core/GameClient.h"

#include "core/Ads.h"
#include "core/BuildSettings.h"
#include "core/GameSound.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Namespace.h"
#include "engine/audio/Audio.h"
#include "engine/storage/SettingsStore.h"
#include "support/FreshGame.h"
#include "support/JavaRecorder.h"

#include <gmock/gmock.h>

#include <climits>

namespace kavrin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(GameClient, AFirstLaunchTakesTheDefaultsAndStoresOnlyTheColourMap) {
    freshGame();
    EXPECT_TRUE(game->music);
    EXPECT_EQ(game->selfPlayer.tickets, 5);
    EXPECT_EQ(game->numUndo, 3);
    EXPECT_EQ(game->scaleBall, 0.75f);
    EXPECT_EQ(game->brightBall, 1.0f);
    EXPECT_EQ(game->currentLevel, -1);
    EXPECT_EQ(game->targetSpecial, 20);
    // The whole store is compared, so writing back a default at launch, such as the 5 tickets,
    // would fail here.
    EXPECT_EQ(settings().getValues(), (SettingsStore::Values{{"arrayBall", std::string("0,1,2,3,4,5,6,7,8")}}));
}

// Two kinds of repair are mixed here. Sizes and counts move to the nearest limit, so 1e30 becomes
// 0.9 and INT_MIN becomes -kLargestCount, while choices return to a default: skin 7 to 0, language
// 9 to 1.
TEST(GameClient, StoredValuesOutOfRangeFallBackToValidOnes) {
    store(keys::typeBallNew, 7);
    store(keys::scaleBall, 1e30f);
    store(keys::brightBall, -3);
    store(keys::language, 9);
    store(keys::score, INT_MAX);
    store(keys::highscore, -5);
    store(keys::numUndo, INT_MIN);
    // The last level index is 59, so 60 is one too far and becomes -1, as on a first launch.
    store(keys::currentLevel, 60);
    store(keys::saveTime, -1);
    freshGame();
    EXPECT_EQ(game->typeBallNew, 0);
    EXPECT_EQ(game->scaleBall, 0.9f);
    EXPECT_EQ(game->brightBall, 0.7f);
    EXPECT_EQ(currentLanguage(), 1);
    EXPECT_EQ(game->score, kLargestCount);
    EXPECT_EQ(game->highscore, 0);
    EXPECT_EQ(game->numUndo, -kLargestCount);
    EXPECT_EQ(game->currentLevel, -1);
    EXPECT_EQ(game->saveTime, 0);
}

TEST(GameClient, TheColourMapMustHoldEachColourOnce) {
    store(keys::arrayBall, "8,7,6,5,4,3,2,1,0");
    EXPECT_THAT(freshGame().colorMap, ElementsAre(8, 7, 6, 5, 4, 3, 2, 1, 0));
    // One piece short, 1 twice with 0 missing, 9 outside 0 to 8, and a piece that is no number. A
    // single bad piece discards the whole map, and the default order is stored in its place.
    for (const char* text : {"8,7,6,5,4,3,2,1", "8,7,6,5,4,3,2,1,1", "9,7,6,5,4,3,2,1,0", "8,7,6,5,4,3,2,1,x"}) {
        store(keys::arrayBall, text);
        EXPECT_THAT(freshGame().colorMap, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8)) << text;
        EXPECT_EQ(load(keys::arrayBall), "0,1,2,3,4,5,6,7,8");
    }
}

TEST(GameClient, UsedUpOlderTicketsAreRefilledOnceForAPlayerWhoHasBattled) {
    const struct {
        // A refill to 10 needs an older count of zero or less and at least one win or loss. An
        // older count of 1, or no battles at all, leaves the 2 newer tickets alone.
        int older, wins, losses, tickets;
    } cases[] = {{1, 4, 4, 2}, {0, 0, 0, 2}, {0, 1, 0, 10}, {-1, 0, 1, 10}};
    for (const auto& c : cases) {
        store(keys::numTicket, c.older);
        store(keys::numWin, c.wins);
        store(keys::numLose, c.losses);
        store(keys::numTicketNew, 2);
        EXPECT_EQ(freshGame().selfPlayer.tickets, c.tickets);
        EXPECT_EQ(load(keys::numTicketNew), c.tickets);

        // The older count is not stored again here, so tickets that run out after the refill stay
        // at 0.
        store(keys::numTicketNew, 0);
        EXPECT_EQ(freshGame().selfPlayer.tickets, 0);
    }
}

TEST(GameClient, LevelTargetsAddUpWhileEachRoundHasLessTime) {
    // A round is 12 levels. Entry 12 repeats entry 0 with its target added to that of entry 11,
    // 1440 + 40 = 1480, and 3 less time, 47 for 50. Entry 59 ends the fifth round: 5 * 1440 =
    // 7200, and 180 - 4 * 3 = 168.
    const auto& table = freshGame().levelTable;
    EXPECT_EQ(table[0], (LevelData{40, 50, 3, 3, 6}));
    EXPECT_EQ(table[6], (LevelData{590, 140, 5, 3, 9}));
    EXPECT_EQ(table[11], (LevelData{1440, 180, 6, 4, 11}));
    EXPECT_EQ(table[12], (LevelData{1480, 47, 3, 3, 6}));
    EXPECT_EQ(table[59], (LevelData{7200, 168, 6, 4, 11}));
}

TEST(GameClient, ALaunchIsCountedAndTellsJavaTheCountryAndAScoringPlayersSkin) {
    const JavaRecorder& side = JavaRecorder::install();
    freshGame().countLaunch();
    EXPECT_THAT(side.calls, ElementsAre());

    store(keys::highscore, 1);
    store(keys::typeBallNew, 4);
    store(keys::isRussia, true);
    freshGame().countLaunch();
    // The count reaches 2 because the first launch's count outlives the second freshGame().
    EXPECT_EQ(game->countPlayAllTime, 2);
    EXPECT_THAT(side.calls, ElementsAre("setRussia(1)", "sendEvent(type_ball, 4)"));
}

TEST(PlayerInfo, RateAndAvatarFollowTheShareWon) {
    const struct {
        // The rate is a percentage cut to a whole number, so 12 of 18 gives 66, and no battles
        // give 0 instead of a division by zero. Pictures go up in tens, rounded up and starting at
        // 1: 25 shows rank 3, 50 rank 5 and 66 rank 7. The last case keeps the arithmetic from
        // overflowing at the largest counts.
        int wins, losses, rate;
        const char* avatar;
    } cases[] = {{0, 0, 0, "rank_1.png"},    {0, 9, 0, "rank_1.png"},
                 {1, 3, 25, "rank_3.png"},   {12, 6, 66, "rank_7.png"},
                 {5, 0, 100, "rank_10.png"}, {kLargestCount, kLargestCount, 50, "rank_5.png"}};
    for (const auto& c : cases) {
        const PlayerInfo player{c.wins, c.losses};
        EXPECT_EQ(player.getRateWin(), c.rate);
        EXPECT_EQ(player.getAvatar(), c.avatar);
    }
}

TEST(GameSound, FollowsTheSoundSwitchAndCapsItsSeries) {
    std::vector<std::string> heard;
    audio().setObserver([&](std::string_view asset) { heard.emplace_back(asset); });
    freshGame().music = false;
    // Played with the switch off, so no click may show up in heard.
    GameSound::playClick();
    game->music = true;
    GameSound::playDrop(2);
    // The drop series ends at 6 and the eat series at 7, so 10 and 12 play the last sound of their
    // series.
    GameSound::playDrop(10);
    GameSound::playEat(12);
    EXPECT_THAT(heard, ElementsAre("sounds/mobile/drop2.mp3", EndsWith("drop6.mp3"), EndsWith("seed_3_07.mp3")));
}

TEST(Ads, StartOncePerRunAndOnlyInTheirOwnEdition) {
    JavaRecorder& side = JavaRecorder::install();
    const auto breadcrumb = "setString(LobbyGUI, Init Ads)";
    // This number comes back as the last argument of the start call, hence the 2 in the expected
    // ending.
    freshGame().idAdsFull = 2;
    startAds(AdEdition::Main);
    startAds(AdEdition::Main);
    EXPECT_THAT(side.calls, ElementsAre("getPackageApp()", EndsWith(", 1, 2)"), breadcrumb));

    side.calls.clear();
    // A new game makes the ads ready to start again. Without it the next call would be silent,
    // like the second one above.
    freshGame();
    startAds(AdEdition::BombFinder);
    EXPECT_THAT(side.calls, ElementsAre("getPackageApp()", breadcrumb));

    side.calls.clear();
    // Java now names the package of the other edition, so the start that was held back above goes
    // through.
    side.answers["getPackageApp"] = build::kBombPackageId;
    freshGame().isRussia = true;
    game->isNeedIP = 1;
    startAds(AdEdition::BombFinder);
    EXPECT_THAT(side.calls, ElementsAre("getPackageApp()", StartsWith("sendEvent"), EndsWith(", 3, 3)"), breadcrumb));
}

} // namespace
} // namespace kavrin
