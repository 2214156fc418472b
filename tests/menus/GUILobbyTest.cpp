/*
 * Plays through the lobby as a user would, with taps, the back key and restarts, and checks which
 * screens open, which Java calls go out and what is kept. The helpers read the visible mode
 * buttons by height and watch the settings button for movement. Stored values that a test needs
 * are written in prepare, before the game launches. Routes such as goToLobby and chooseMode bring
 * the player to the screen under test.
 */
#include "menus/GUILobby.h"

#include "core/GameClient.h"
#include "core/Keys.h"
#include "menus/GUILanguage.h"
#include "menus/GUIRemoveApp.h"
#include "menus/GUISetting.h"
#include "menus/GUITop.h"
#include "support/MenuRoutes.h"
#include "ui/GUIDialog.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

/// The mode buttons that show, from the top down.
std::vector<LobbyMode> shownModes() {
    using enum LobbyMode;
    // The negated height as key sorts the highest button first. Two buttons at one height would
    // share a key and leave the list one short, which the count check would notice.
    std::map<float, LobbyMode> byDepth;
    for (const LobbyMode mode : {Battle, Extra, Block, Level, OldLook, Time, Normal})
        if (const BaseButton* button = gui<GUILobby>().getButton(mode); button->getVisible())
            byDepth[-button->getPositionY()] = mode;
    std::vector<LobbyMode> modes;
    for (const auto& entry : byDepth)
        modes.push_back(entry.second);
    return modes;
}

// Tells a pulsing button from a still one by waiting up to a second for its scale to differ from
// the first reading.
bool settingsButtonPulses(Player& player) {
    const Node& picture = *player.findPictures("btnSetting.png").at(0);
    const float before = picture.getScale();
    return player.waitUntil([&] { return picture.getScale() != before; }, 1);
}

} // namespace

TEST(GUILobby, TheColumnGrowsWithEachLaunch) {
    Player player;
    // The first launch shows three modes and each restart adds one, so the fifth shows all seven.
    // The order on screen has to match unlockedModes as well.
    for (std::size_t count = 3; count <= 7; ++count) {
        goToLobby(player);
        EXPECT_EQ(shownModes().size(), count);
        EXPECT_EQ(shownModes(), unlockedModes(*game));
        player.restart();
    }
}

TEST(GUILobby, EachModeOpensItsPanelAndTheFirstPressStartsTheAds) {
    const struct {
        LobbyMode mode;
        const char* title;
        const char* best;
        const char* event;
    } cases[]{
        {LobbyMode::Normal, "Normal Mode", "Best: 10", "sendEvent(show_gui, 0)"},
        {LobbyMode::Time, "Time Mode", "Best: 20", "sendEvent(show_gui, 1)"},
        {LobbyMode::OldLook, "Normal Mode", "Best: 10", "sendEvent(show_gui, 3)"},
        {LobbyMode::Extra, "Extra Mode", "Best: 30", "sendEvent(show_gui, 4)"},
        {LobbyMode::Level, "Level Mode", "Best: 40", "sendEvent(show_gui, 5)"},
        {LobbyMode::Block, "Block Mode", "Best: 50", "sendEvent(show_gui, 6)"},
    };
    // Each best score is different, so a panel that read another mode's key would show the wrong
    // number. Normal and OldLook share a title and a score, and only the event number tells them
    // apart.
    Player player({.prepare = [] {
        store(keys::highscore, 10);
        store(keys::highscoreTime, 20);
        store(keys::highscoreExtra, 30);
        store(keys::highscoreLevel, 40);
        store(keys::highscoreChallenge, 50);
    }});
    for (const auto& [mode, title, best, event] : cases) {
        chooseMode(player, mode);
        EXPECT_TRUE(player.isOnTop<GUITop>() && player.showsText(title) && player.showsText(best)) << event;
        EXPECT_EQ(player.countJavaCalls(event), 1);
    }
    EXPECT_FALSE(player.hasQuit());
    // Six modes are chosen in one run, yet the ads may be started only once.
    EXPECT_EQ(std::ranges::count_if(player.javaCalls, [](const auto& call) { return call.starts_with("initAds("); }),
              1);
}

TEST(GUILobby, LeavingInMidSlideLeavesNoButtonOffItsPlace) {
    Player player;
    goToLobby(player);
    const BaseButton& time = *gui<GUILobby>().getButton(LobbyMode::Time);
    const BaseButton& quit = *gui<GUILobby>().getButton(GUILobby::Button::Quit);
    // Both places are read while the lobby is at rest, as the measure for the end of the test.
    const Vec2 timePlace = time.getPosition();
    const Vec2 quitPlace = quit.getPosition();

    // The different waits interrupt the slide at several points. If a new slide started from
    // wherever a button happened to be, the error would add up over the rounds.
    for (const float wait : {0.0f, 0.1f, 0.3f}) {
        player.tapButton(GUILobby::Button::MiniGames);
        player.pressBack();
        player.wait(wait);
    }
    goToLobby(player);
    EXPECT_LT((time.getPosition() - timePlace).length(), 0.01f);
    EXPECT_LT((quit.getPosition() - quitPlace).length(), 0.01f);
    EXPECT_EQ(time.getImage().getOpacity(), 255);
}

TEST(GUILobby, BackClosesTheSettingsFirstAndThenQuits) {
    Player player;
    goToLobby(player);
    EXPECT_TRUE(settingsButtonPulses(player));
    player.tapButton(GUILobby::Button::Settings);
    ASSERT_TRUE(player.isOnTop<GUISetting>());

    player.pressBack();
    EXPECT_FALSE(player.hasQuit());
    player.pressBack();
    EXPECT_TRUE(player.hasQuit());

    // Having opened the settings once ends the pulse, and the restart shows that this is
    // remembered between launches.
    player.restart();
    goToLobby(player);
    EXPECT_FALSE(settingsButtonPulses(player));
    player.tapButton(GUILobby::Button::Quit);
    EXPECT_TRUE(player.hasQuit());
}

TEST(GUILobby, TheSoundSwitchIsSharedWithTheMiniGameMenu) {
    Player player;
    goToLobby(player);
    player.tapButton(GUILobby::Button::Sound);
    EXPECT_FALSE(load(keys::music));

    goToMiniGames(player);
    // The picture can be tapped only if this menu has taken over the "off" state from the lobby.
    // Tapping it turns the sound on again, which the lobby must then show.
    player.tapPicture("btnSoundOff.png");
    player.tapPicture("btnBack.png");
    player.wait(1);
    EXPECT_TRUE(player.isOnTop<GUILobby>() && player.showsPicture("btnSoundOn.png"));
}

TEST(GUILobby, ABattleWithoutATicketOffersAVideo) {
    Player player({.prepare = [] { store(keys::numTicketNew, 0); }});
    // Cancel goes first because the calls add up within a run: after Ok the count would already be
    // 1.
    for (const auto answer : {GUIDialog::Button::Cancel, GUIDialog::Button::Ok}) {
        chooseMode(player, LobbyMode::Battle);
        ASSERT_TRUE(player.isOnTop<GUIDialog>());
        player.wait(1);
        player.tapButton(answer);
        EXPECT_EQ(player.countJavaCalls("showReward()"), answer == GUIDialog::Button::Ok ? 1 : 0);
    }
}

TEST(GUILobby, ANewcomerIsToldOnceOfAnInstalledOlderEdition) {
    Player player({.javaAnswers = {{"checkInstallApp", 1}}});
    player.tapButton(GUILanguage::kOkId);
    player.wait(1);
    // Neither the back key nor a tap on the settings button may get past the notice: it stays on
    // top and the game does not quit.
    player.pressBack();
    player.tapPicture("btnSetting.png");
    ASSERT_TRUE(player.isOnTop<GUIRemoveApp>());
    EXPECT_FALSE(player.hasQuit());

    player.tapPicture("btnOk.png");
    // Coming back to the lobby a second time must not raise the notice again.
    goToMiniGames(player);
    player.pressBack();
    EXPECT_TRUE(player.isOnTop<GUILobby>());
}
