/*
 * Tests a run through the levels. Reaching the target brings praise, then a dialog, then the next
 * level with a new clock; running out of time or winning the last level ends the run and stores -1
 * as the current level. Each test resumes a run close to the event it is about, with a level
 * index, a score and the seconds played, and often lets kLineMove supply the missing points.
 */
#include "ballgame/screens/BallScreenFixture.h"

namespace kavrin {
namespace {

// An upper bound for the wait until the praise gives way to the dialog or the result.
constexpr float kPraiseTime = 2.6f;

class LevelScreen : public BallScreenFixture {
protected:
    LevelScreen() : BallScreenFixture(kLevelMode) {}

    /// Resumes a level with the move that scores a bare line still to make.
    void resumeLevel(int index, int score, float secondsPlayed = 0) {
        // The index counts from 0, so index 1 is shown as level 2. The side has to be set before
        // almostALine(), which sketches a board of that size.
        const LevelData level = game->levelTable[index];
        mode.side = level.boardSize;
        resume(almostALine(level.lineLength), score, [&] {
            store(keys::currentLevel, index);
            store(keys::saveTime, secondsPlayed);
        });
    }
};

TEST_F(LevelScreen, AWonLevelLeadsToTheNextWithTheScoreCarried) {
    resumeLevel(1, 98, 20);
    EXPECT_TRUE(player.showsText("Level 2: line up 3 balls") && player.showsText("2 Point"));
    // The bare line of three takes the score from 98 to 101, past the target of 100.
    play(kLineMove);
    const float clock = game->saveTime;
    player.tapButton(BallScreen::SharedButton::Undo);
    EXPECT_TRUE(player.showsPicture("levelComplete.png"));
    ASSERT_TRUE(player.waitForScreen<GUIDialog>(kPraiseTime));
    EXPECT_EQ(game->saveTime, clock);
    EXPECT_TRUE(
        player.showsText("Next level: 3\nBall to eat: 4 Balls \nTarget Score: 70 Points \nLimit Time: 80 Seconds \n"));
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);

    confirm();
    player.wait(kRestTime);
    EXPECT_EQ(screen->getBoard().getSize(), 7);
    EXPECT_EQ(screen->getScore(), 101);
    EXPECT_LT(game->saveTime, 2);
    expectBoardAtRest();
}

TEST_F(LevelScreen, ARunOutlivesBackDuringThePraiseAndQuittingAtTheMessage) {
    resumeLevel(1, 98);
    play(kLineMove);
    player.pressBack();
    open();
    EXPECT_EQ(screen->getState(), GameState::LevelComplete);
    ASSERT_TRUE(player.waitForScreen<GUIDialog>(kPraiseTime));

    // Quits with the dialog unanswered: the step to level index 2 must be stored before the player
    // confirms it.
    player.restart();
    open();
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_EQ(screen->getScore(), 101);
    EXPECT_EQ(screen->getBoard().getNumBall(), 10);
}

TEST_F(LevelScreen, AScoreBeyondTheNextTargetLeavesTenPointsOnTheSmallerBoard) {
    resumeLevel(11, 1500);
    // 1500 points already win this level, so the praise starts without a move.
    ASSERT_TRUE(player.waitForScreen<GUIDialog>(kPraiseTime));
    confirm();
    player.wait(kRestTime);
    // The score would win the next level at once too, so it is cut to ten points below that
    // level's target of 1480.
    EXPECT_EQ(screen->getScore(), 1470);
    EXPECT_EQ(player.findPictures("brick.png").size(), 36u);
    expectBoardAtRest();
}

TEST_F(LevelScreen, WinningTheLastLevelEndsTheRun) {
    resumeLevel(59, 7199);
    play(kLineMove);
    ASSERT_TRUE(player.waitForScreen<GUIResult>(kPraiseTime));
    EXPECT_EQ(player.countJavaCalls("sendEvent(complete_level, 59)"), 1);
    EXPECT_EQ(load(keys::currentLevel), -1);
    // A bare line of six scores 6 on top of the 7199.
    EXPECT_EQ(load(keys::highscoreLevel), 7205);
}

TEST_F(LevelScreen, TheClockResumesTicksItsLastSecondsAndEndsTheRun) {
    resumeLevel(0, 0, 20);
    player.pressBack();
    EXPECT_NEAR(load(keys::saveTime), 20 + kRestTime, 1);
    open();
    ASSERT_TRUE(player.waitForScreen<GUIResult>(30));
    EXPECT_EQ(player.countSounds("TimeCountDown"), 15);
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);
}

TEST_F(LevelScreen, ATurnThatSettlesAfterTheTimeOutScoresNothing) {
    resumeLevel(0, 38, 45);
    player.javaCalls.clear();
    tap(kLineMove.from);
    // The level lasts 50 seconds, so the move starts just before the end and its line is removed
    // after it. Counted, that line would have raised the score to 41.
    player.waitUntil([] { return game->saveTime > 49.95f; });
    tap(kLineMove.to);
    ASSERT_EQ(screen->getBoard().codeAt(kLineMove.to), 1);
    player.wait(4);
    EXPECT_TRUE(player.isOnTop<GUIResult>());
    EXPECT_EQ(screen->getState(), GameState::Ended);
    EXPECT_EQ(screen->getScore(), 38);
    EXPECT_EQ(load(keys::highscoreLevel), 38);
    EXPECT_EQ(load(keys::currentLevel), -1);
    // The event is sent for a run lost to the clock as well.
    EXPECT_EQ(player.countJavaCalls("sendEvent(complete_level, 0)"), 1);
    // The turn has settled all the same: its line is gone, on the board and in the file.
    EXPECT_EQ(count(isBallCode), 1);
    EXPECT_EQ(load(keys::dataLevel), joinInts(cells()));
}

} // namespace
} // namespace kavrin
