/*
 * Tests what sets the old look and the large board apart from the classic screen: how removed
 * balls vanish, how a game changes its look, and how the large board scores, sounds and stores its
 * game. The tests play through the shared fixture and then read the pictures, sounds, Java calls
 * or stored values that follow.
 */
#include "ballgame/screens/BallScreenFixture.h"
#include "ballgame/screens/GUIExtraLine.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"

namespace kavrin {
namespace {

class OldLookScreen : public BallScreenFixture {
protected:
    OldLookScreen() : BallScreenFixture(kOldLookMode) {}
};

TEST_F(OldLookScreen, RemovedBallsVanishFrameByFrameUnlessANextBallComesBack) {
    resume(almostALine(5));
    startMove(kLineMove);
    EXPECT_TRUE(player.waitUntil([this] { return player.findPictures("balls112.png").size() == 5; }, 0.6f));
    EXPECT_TRUE(player.showsText("5"));

    // Here the line ends on a next ball. That ball has to be back, and the whole board at rest,
    // after only 0.15 seconds.
    resume(sketchBoard({"b1111", "17"}));
    startMove(kLineMove);
    player.wait(0.15f);
    EXPECT_EQ(cells(), sketchBoard({"b----", "-7"}));
    EXPECT_TRUE(player.showsPicture("next_02.png"));
    expectBoardAtRest();
}

TEST_F(OldLookScreen, HandsItsGameToTheClassicLook) {
    resume(almostALine(5), 30, [] { store(keys::typeBallNew, GameClient::kOldLookSkin); });
    // With a move made and undone, the other look must take over the board as it stands now, not
    // as it was after the move.
    play(kIdleMove);
    player.tapButton(BallScreen::SharedButton::Undo);
    player.tapButton(GUILoading::Button::Look);
    ASSERT_TRUE(player.isOnTop<GUILine>());
    EXPECT_EQ(gui<GUILine>().getBoard().getCells(), almostALine(5));
    EXPECT_EQ(gui<GUILine>().getScore(), 30);
    EXPECT_EQ(load(keys::typeBallNew), 0);
}

class LargeBoardScreen : public BallScreenFixture {
protected:
    LargeBoardScreen() : BallScreenFixture(kLargeMode) {}
};

TEST_F(LargeBoardScreen, LeavesFiveInARowAndSubmitsItsBest) {
    // A line needs six balls here, so the five stay, and the 7 makes it six balls on the board.
    resume(almostALine(5), 0, [] { store(keys::highscoreExtra, 64); });
    play(kLineMove);
    EXPECT_EQ(count(isBallCode), 6);
    player.tapButton(GUIExtraLine::Button::Trophy);
    // The stored best is submitted, not the 0 points of this game.
    EXPECT_EQ(player.countJavaCalls("submitScore(64, 2)"), 1);
}

// Its sounds step with its score, one ball behind the nine-by-nine boards.
TEST_F(LargeBoardScreen, PlaysTheScoreSoundOfALineOneBallShorter) {
    const std::vector<std::string> scoreSounds{"quarnel_sfx_scorebin_2", "quarnel_sfx_scorebin_3",
                                               "quarnel_sfx_scorebin_4", "quarnel_sfx_scorebin_5",
                                               "quarnel_sfx_scorebin_6"};
    // Six balls play sound 2 and seven play sound 3. Eleven, a full row, would get to 7 at that
    // pace, but the sounds stop at 6.
    for (const auto& [balls, heard] :
         {std::pair{6, "quarnel_sfx_scorebin_2"}, {7, "quarnel_sfx_scorebin_3"}, {11, "quarnel_sfx_scorebin_6"}}) {
        SCOPED_TRACE(balls);
        resume(almostALine(balls));
        player.sounds.clear();
        play(kLineMove);
        ASSERT_EQ(count(isBallCode), 1);
        std::vector<std::string> scored;
        std::ranges::copy_if(player.sounds, std::back_inserter(scored),
                             [&](const std::string& sound) { return std::ranges::count(scoreSounds, sound) > 0; });
        EXPECT_EQ(scored, std::vector<std::string>{heard});
    }
}

TEST_F(LargeBoardScreen, KeepsAFreshGameWithoutAMove) {
    open();
    player.pressBack();
    // In the classic mode the same flag stays off until the first move.
    EXPECT_TRUE(load(keys::isPlayingExtra));
    EXPECT_EQ(load(keys::dataExtra), joinInts(cells()));
}

} // namespace
} // namespace kavrin
