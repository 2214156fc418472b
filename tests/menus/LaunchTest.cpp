/*
 * Runs the start of the game as a player would, with taps, back presses and restarts, and checks
 * what the screens show and what is stored.
 */
#include "core/Keys.h"
#include "menus/GUILanguage.h"
#include "menus/GUILoadingGame.h"
#include "menus/GUILobby.h"
#include "support/MenuRoutes.h"

#include <gtest/gtest.h>

using namespace kavrin;

TEST(Launch, TheFirstOneAsksForALanguageThatLasts) {
    Player player;
    player.pressBack();
    ASSERT_TRUE(player.isOnTop<GUILanguage>());

    player.tapPicture("flag_2.png");
    EXPECT_TRUE(player.showsText("Выберите язык"));
    player.tapPicture("flag_1.png");
    // The mark of the picked flag is checked by position: the circle must share the world position
    // of the flag tapped last.
    EXPECT_EQ(player.findPictures("iconCircle.png").at(0)->getWorldPosition(),
              player.findPictures("flag_1.png").at(0)->getWorldPosition());
    goToLobby(player);
    EXPECT_TRUE(player.showsText("Chọn chế độ chơi"));

    player.restart();
    goToLobby(player);
    EXPECT_TRUE(player.showsText("Chọn chế độ chơi"));
}

TEST(Launch, LaterOnesShowTheSplashEvenIfNoLanguageWasConfirmed) {
    Player player;
    player.tapPicture("flag_3.png");
    player.restart();

    player.pressBack();
    // Still up after 2.5 seconds and gone 0.2 later: this pins how long the splash lasts.
    player.wait(2.5f);
    EXPECT_TRUE(player.isOnTop<GUILoadingGame>());
    EXPECT_TRUE(player.showsPicture("logo.png"));
    ASSERT_TRUE(player.waitForScreen<GUILobby>(0.2f));
    EXPECT_FALSE(player.hasQuit());
    EXPECT_EQ(load(keys::language), 0);
}
