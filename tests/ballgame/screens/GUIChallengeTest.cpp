/*
 * Tests what block mode adds to the line ball game: bricks that long lines break, a counter that
 * leads to new bricks, and a tutorial for a fresh game without a best score. The tutorial brings
 * its own board, while the other tests resume sketched ones in which # is a brick. Finishing the
 * tutorial leaves a best score, which keeps it from coming back.
 */
#include "ballgame/screens/GUIChallenge.h"

#include "ballgame/screens/BallScreenFixture.h"
#include "core/Localization.h"

namespace kavrin {
namespace {

class BlockScreen : public BallScreenFixture {
protected:
    BlockScreen() : BallScreenFixture(kBlockMode) {}
};

TEST_F(BlockScreen, TheTutorialAdmitsOnlyItsOwnTwoTouches) {
    open();
    EXPECT_TRUE(player.showsPicture("iconHand.png"));
    // The tutorial waits for {4, 7} and then {4, 4}; a touch elsewhere neither selects a ball nor
    // drops the selection.
    tap({0, 0});
    EXPECT_EQ(screen->getState(), GameState::Idle);
    tap({4, 7});
    tap({4, 6});
    EXPECT_EQ(screen->getState(), GameState::Selected);
    player.wait(0.6f);
    EXPECT_TRUE(player.showsText(localizedString("TUTORIAL_CHALLENGE_2")));

    tap({4, 4});
    player.wait(kRestTime);
    EXPECT_EQ(load(keys::highscoreChallenge), 12);
    EXPECT_EQ(count(isBrickCode), 0);
    EXPECT_EQ(player.countSounds("quarnel_sfx_scorebin_3"), 1);
    EXPECT_EQ(player.countSounds("thunder"), 1);
    EXPECT_TRUE(player.showsText(localizedString("FINISH_TUTORIAL")));
    confirm();
    EXPECT_FALSE(player.showsPicture("iconHand.png"));
    expectBoardAtRest();
}

TEST_F(BlockScreen, BackInTheTutorialsMoveScoresItsLineAndBreaksItsBrick) {
    for (const int frames : {0, 3, 6, 7}) {
        SCOPED_TRACE(frames);
        // The round before left a best score and a running game, and either would keep the
        // tutorial from opening.
        player.restart([] {
            store(keys::highscoreChallenge, 0);
            store(keys::isPlayingChallenge, false);
        });
        open();
        ASSERT_TRUE(game->tutorialActive);
        startMove({{4, 7}, {4, 4}});
        player.step(frames);
        player.pressBack();
        // Back settles the turn at once, so the points are stored even if the ball was still on
        // its way.
        EXPECT_EQ(load(keys::highscoreChallenge), 12);
        EXPECT_EQ(load(keys::scoreChallenge), 12);
        EXPECT_FALSE(game->tutorialActive);

        open();
        EXPECT_EQ(screen->getScore(), 12);
        EXPECT_EQ(count(isBrickCode), 0);
        EXPECT_FALSE(player.showsPicture("iconHand.png"));
        tap({0, 0});
        EXPECT_EQ(screen->getState(), GameState::Selected) << "a resumed game takes every touch";
    }
}

TEST_F(BlockScreen, SixBallsBreakTheBrickNearestToTheMove) {
    const struct {
        const char* what;
        std::vector<int> codes;
        BallMove move;
        std::vector<int> bricksLeft;
    } cases[] = {
        {"five break none", sketchBoard({".1111..#", "17", "#"}), kLineMove, {7, 18}},
        {"six break one", sketchBoard({".11111#", "17", "#"}), kLineMove, {6}},
        {"also when grown", sketchBoard({"a11111#", "", "", "", "2", "", "#"}), {{0, 4}, {0, 5}}, {6}},
    };
    // Bricks are listed by index, row times 9 plus column. Seen from {0, 0}, the brick at 18 is
    // two cells away and the one at 6 is six, so 18 breaks. In the last case the line is completed
    // by the ball grown at {0, 0}, but the brick that breaks is 54, right below the cell moved to.
    for (const auto& [what, codes, move, bricksLeft] : cases) {
        resume(codes);
        play(move);
        std::vector<int> bricks;
        for (const PlacedCode& brick : screen->getBoard().findCells(isBrickCode))
            bricks.push_back(brick.cell.y * 9 + brick.cell.x);
        EXPECT_EQ(bricks, bricksLeft) << what;
        expectBoardAtRest();
    }
}

TEST_F(BlockScreen, EndsWhenTheLastOpenCellIsWalledIn) {
    std::vector<int> codes = crowdedBoard();
    codes[0] = nextBallCodeOf(1);
    // Cells 1 and 9 are the right and lower neighbours of cell 0, so no ball can reach the only
    // open cell.
    codes[1] = codes[9] = kBrickCode;
    resume(codes);
    EXPECT_TRUE(player.waitForScreen<GUIResult>(2));
}

TEST_F(BlockScreen, TheBrickCounterRunsOnAcrossARestart) {
    resume(sketchBoard({"#", "1"}), 51, [] { store(keys::numNoBrick, 18); });
    EXPECT_TRUE(player.showsText("18/20"));
    tap({0, 1});
    tap({0, 0});
    EXPECT_TRUE(player.showsText(localizedString("TUTORIAL_CHALLENGE_1")));
    play(kIdleMove);

    player.restart();
    open();
    // The turn played from 18/20 brought the second brick, and the counter began again with a
    // higher limit.
    EXPECT_TRUE(player.showsText("0/35"));
    EXPECT_EQ(count(isBrickCode), 2);

    player.tapButton(GUIChallenge::Button::NewGame);
    confirm();
    EXPECT_TRUE(player.showsText("2/20"));
    // 51 points are enough for an advertisement here, while the classic mode shows none at 100.
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);
}

} // namespace
} // namespace kavrin
