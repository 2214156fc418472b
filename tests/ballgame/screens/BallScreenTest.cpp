/*
 * Runs the same tests on six line ball modes, played by touches over simulated time. Most tests
 * launch on a prepared save through resume(), play a move or two, and then compare board, score,
 * stored values and sprites. What differs between the modes, such as board side, line length and
 * storage keys, comes from the BallMode parameter.
 */
#include "ballgame/screens/BallScreenFixture.h"

#include "menus/GUITop.h"

namespace kavrin {

// googletest finds this through the namespace of BallMode, so it stands outside the unnamed one.
// PrintToStringParamName() makes test names from its output, so the mode names must stay unique
// and free of spaces and punctuation.
void PrintTo(const BallMode& mode, std::ostream* out) {
    *out << mode.name;
}

namespace {

class EveryBallMode : public BallScreenFixture, public testing::WithParamInterface<BallMode> {
protected:
    EveryBallMode() : BallScreenFixture(GetParam()) {}

    /// A best score keeps block mode's tutorial away.
    void openFresh() {
        player.restart([this] { store(mode.best, 3); });
        open();
    }

    void expectFreshGame() {
        EXPECT_EQ(GUIManager::getInstance().getLastGui(), screen);
        EXPECT_EQ(screen->getState(), GameState::Idle);
        EXPECT_EQ(screen->getScore(), 0);
        const BoardRules& rules = screen->getBoard().getRules();
        // getNumBall() counts the next balls as well as the grown ones.
        EXPECT_EQ(screen->getBoard().getNumBall(), rules.startBalls + rules.nextBalls);
        expectBoardAtRest();
    }
};

TEST_P(EveryBallMode, ScoresALineAndResumesAfterARestart) {
    // The line is one ball longer than it needs to be: six balls in a nine-by-nine mode and seven
    // on the large board score 12, four at line length 3 score 5.
    const int points = mode.entry == LobbyMode::Level ? 5 : 12;
    resume(almostALine(mode.lineLength + 1), 10);
    play(kLineMove);
    EXPECT_EQ(screen->getScore(), 10 + points);
    EXPECT_EQ(screen->getBoard().getNumBall(), 1) << "after a line nothing grows and nothing falls";
    EXPECT_EQ(load(mode.best), 10 + points);
    expectBoardAtRest();

    resume(almostALine(mode.lineLength), 7);
    play(kIdleMove);
    EXPECT_EQ(count(isNextBallCode), screen->getBoard().getRules().nextBalls);
    const std::vector<int> played = cells();
    player.restart();
    open();
    EXPECT_EQ(cells(), played);
    EXPECT_EQ(screen->getScore(), 7);
    expectBoardAtRest();
}

TEST_P(EveryBallMode, BallsComeByThemselvesWhenALineTakesTheLastOne) {
    // There is no 7 on this board, so the line empties it. One set of balls then grows and another
    // is announced, without a move.
    resume(sketchBoard({"." + std::string(mode.lineLength - 1, '1'), "1"}, mode.side));
    play(kLineMove);
    EXPECT_EQ(count(isBallCode), screen->getBoard().getRules().nextBalls);
    EXPECT_EQ(count(isNextBallCode), screen->getBoard().getRules().nextBalls);
}

TEST_P(EveryBallMode, PlaysFromAFreshBoardToTheResultAndStartsAgain) {
    openFresh();
    expectFreshGame();
    for (int turn = 0; turn < 500 && screen->getState() != GameState::Ended; ++turn) {
        startMove(findBallMove(screen->getBoard(), false).value());
        player.wait(0.35f);
    }
    EXPECT_TRUE(screen->getBoard().checkEndGame());
    ASSERT_TRUE(player.waitForScreen<GUIResult>(2.3f));
    // Level mode marks a finished run by a negative level, the other modes by clearing their
    // playing flag.
    EXPECT_TRUE(mode.entry == LobbyMode::Level ? load(keys::currentLevel) < 0 : !load(mode.playing));

    player.wait(1.5f);
    player.tapButton(GUIResult::Button::NewGame);
    player.wait(0.6f + kRestTime);
    expectFreshGame();
}

TEST_P(EveryBallMode, ADamagedSaveStartsANewGameAndAFullOneEnds) {
    // Seven codes fill no board, so the stored 20 points are dropped with them, while the best
    // score stays.
    resume({1, 2, 3, 4, 5, 6, 7}, 20, [this] { store(mode.best, 30); });
    expectFreshGame();
    EXPECT_EQ(load(mode.best), 30);

    player.restart([this] {
        store(mode.playing, true);
        store(mode.data, joinInts(crowdedBoard(mode.side)));
        store(keys::currentLevel, 0);
    });
    playMode(player, mode.entry);
    EXPECT_TRUE(player.waitForScreen<GUIResult>(2.3f));
}

TEST_P(EveryBallMode, BackAtAnyMomentOfATurnLeavesAGameToGoOnWith) {
    for (const int frames : {0, 3, 8, 14, 22}) {
        SCOPED_TRACE(frames);
        resume(sketchBoard({"b", "1"}, mode.side));
        startMove(kIdleMove);
        player.step(frames);
        player.pressBack();
        ASSERT_TRUE(player.isOnTop<GUITop>());
        const std::string saved = load(mode.data);

        open();
        EXPECT_EQ(joinInts(cells()), saved);
        // The move counts from its second touch on: even after 0 frames the ball is saved on its
        // target, not where it started or on its way.
        EXPECT_EQ(screen->getBoard().codeAt(kIdleMove.to), 1);
        EXPECT_EQ(screen->getState(), GameState::Idle);
        expectBoardAtRest();
    }
}

TEST_P(EveryBallMode, NothingOfTheLastTurnOrTheEndFiresInTheNextGame) {
    for (const int frames : {0, 9, 30, 80}) {
        SCOPED_TRACE(frames);
        resume(almostFull(), 0, [this] { store(mode.best, 3); });
        startMove(kLastMove);
        player.step(frames);
        // Once the result covers the game, there is no button of the game left to tap.
        if (player.isOnTop<GUIResult>())
            continue;
        player.tapPicture("btnNewGame.png");
        player.tapButton(GUIDialog::Button::Ok);
        // Outlasts the 2.3 seconds in which the other tests expect the result, so an ending left
        // over from the last game would show here.
        player.wait(2.5f);
        expectFreshGame();
    }
}

TEST_P(EveryBallMode, TheResultReplacesAQuestionThatIsStillOpen) {
    resume(almostFull());
    startMove(kLastMove);
    player.tapPicture("btnNewGame.png");
    ASSERT_TRUE(player.waitForScreen<GUIResult>(3));
    EXPECT_FALSE(gui<GUIDialog>().isShown());
}

TEST_P(EveryBallMode, CelebratesPassingTheBestOncePerGame) {
    const std::string line(mode.lineLength - 1, '1');
    const std::vector<int> twoLines = sketchBoard({"." + line, "1", "", "." + line, "1....7"}, mode.side);
    // Each line scores 5, or 3 in level mode. The first one passes a best of 1, both together stay
    // below 30, and a best of 0 is not celebrated at all.
    for (const auto& [best, celebrations] : {std::pair{0, 0}, {1, 1}, {30, 0}}) {
        resume(twoLines, 0, [this, stored = best] { store(mode.best, stored); });
        int shown = 0;
        for (const BallMove move : {kLineMove, BallMove{{0, 4}, {0, 3}}}) {
            play(move);
            shown += player.showsPicture("iconNewBest.png");
            player.wait(2);
        }
        EXPECT_EQ(shown, celebrations) << "best " << best;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryBallMode,
                         testing::Values(kClassicMode, kTimedMode, kOldLookMode, kLargeMode, kLevelMode, kBlockMode),
                         testing::PrintToStringParamName());

} // namespace
} // namespace kavrin
