/*
 * Checks the mini-game menu: what it offers, which screen each entry opens, and what it reports
 * and counts. playMiniGame takes the player to an entry, and the screen it opens is compared with
 * the one named by the matching tour. Counted plays are read back after a restart, so they must
 * have been stored.
 */
#include "menus/GUIMinigames.h"

#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

#include <gtest/gtest.h>

using namespace kavrin;

TEST(GUIMinigames, OffersFiveGames) {
    Player player;
    goToMiniGames(player);
    const std::vector<std::string> captions{"Burst Tally", "Quad Sum", "Orb Link", "Tally Fall", "Bomb Finder"};
    // The whole list is compared, so an extra caption or another order fails too.
    EXPECT_EQ(player.getTexts(), captions);
    EXPECT_FALSE(player.showsPicture("iconBlock.png"));
    EXPECT_FALSE(player.showsPicture("iconGame.png"));
}

TEST(GUIMinigames, EachEntryOpensItsGameAloneAndReportsIt) {
    const struct {
        MiniGame entry;
        const char* tour;
        const char* event;
        bool resetsAdTimer;
    } cases[]{
        {MiniGame::Twenty, "twenty", "sendEvent(show_minigame, 1)", true},
        {MiniGame::Bubble, "bubble", "sendEvent(show_minigame, 2)", true},
        {MiniGame::Drop, "drop", "sendEvent(show_minigame, 3)", false},
        {MiniGame::Pop, "pop", "sendEvent(show_minigame, 4)", false},
        {MiniGame::Bomb, "bomb", "sendEvent(show_minigame, 6)", true},
        {MiniGame::Block, "block", "sendEvent(show_game_block, 1)", true},
        {MiniGame::Egg, "egg", "sendEvent(show_minigame, 4)", true},
    };
    for (const auto& [entry, tour, event, resetsAdTimer] : cases) {
        SCOPED_TRACE(tour);
        // Every entry gets its own run, since Pop and Egg send the same event and would otherwise
        // be counted together.
        Player player;
        // A starting value far above 1 shows a reset clearly. The timer may have moved on a little
        // by the check, which therefore asks for less than 1 and not for exactly 0.
        game->interstitialTimer = 100;
        playMiniGame(player, entry);
        EXPECT_FALSE(gui<GUIMinigames>().isShown());
        // front() on an empty list is undefined, so the test has to stop here if no screen is
        // open.
        ASSERT_FALSE(GUIManager::getInstance().getListGui().empty());
        EXPECT_EQ(GUIManager::getInstance().getListGui().front(), &findTour(tour).screen());
        EXPECT_EQ(player.countJavaCalls(event), 1);
        EXPECT_EQ(game->interstitialTimer < 1, resetsAdTimer);
    }
}

TEST(GUIMinigames, PlaysAreCountedUpToTwelve) {
    const std::pair<MiniGame, IntKey> cases[]{
        {MiniGame::Bomb, keys::numPlayBomb}, {MiniGame::Block, keys::numPlayBlock}, {MiniGame::Egg, keys::numPlayEgg}};
    for (const auto& counted : cases) {
        // Starting at 11, the first play gives 12 and the second must leave it there. The prepare
        // step does not run again on a restart, or the count would fall back to 11.
        Player player({.prepare = [&] { store(counted.second, 11); }});
        for (int play = 0; play < 2; ++play) {
            playMiniGame(player, counted.first);
            player.restart();
            EXPECT_EQ(load(counted.second), 12) << counted.second.name.text();
        }
    }
}

TEST(GUIMinigames, TheSiblingAppOpensOutside) {
    Player player;
    playMiniGame(player, MiniGame::SiblingApp);
    EXPECT_EQ(player.countJavaCalls(std::string("openApp(") + build::kSiblingPackageId + ")"), 1);
    // The other app opens through Java, and this menu stays where it was.
    EXPECT_TRUE(player.isOnTop<GUIMinigames>());
}
