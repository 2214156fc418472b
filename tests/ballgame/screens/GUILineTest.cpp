/*
 * Tests the classic screen's own controls, among them undo, skins, sliders and help, and then the
 * timed mode, where next balls grow without a move. Games start from a saved board or a fresh one
 * and run by touches over simulated frames, 60 to the second. Several checks look into the middle
 * of a turn, because undo, a selection or the countdown can meet balls that are still moving or
 * growing.
 */
#include "ballgame/screens/GUILine.h"

#include "ballgame/screens/BallScreenFixture.h"
#include "ballgame/screens/GUIHelp.h"
#include "menus/GUIChangeName.h"

namespace kavrin {
namespace {

using Button = GUILine::Button;
constexpr auto kUndo = BallScreen::SharedButton::Undo;

class ClassicScreen : public BallScreenFixture {
protected:
    ClassicScreen() : BallScreenFixture(kClassicMode) {}

    bool isJumping(PointGame cell) const { return screen->getView().ballAt(cell).getState() == BallState::Selected; }
};

TEST_F(ClassicScreen, SelectsMovesTheSelectionAndRefusesABlockedMove) {
    // The 1 sits in the corner behind two 2s, so it has no way out.
    resume(sketchBoard({"12", "2"}));
    tap({1, 0});
    tap({0, 0});
    EXPECT_FALSE(isJumping({1, 0}));

    player.press(screen->getView().getGrid().centreOf({4, 4}));
    EXPECT_TRUE(isJumping({0, 0}));
    // The refused move shakes a ball that stands in the way off its centre, while the 1 stays
    // selected.
    EXPECT_NE(screen->getView().ballAt({1, 0}).getPosition(), screen->getView().getGrid().centreOf({1, 0}));
    EXPECT_EQ(player.countSounds("bom1"), 1);
    player.release();

    tap({0, 0});
    tap({4, 4});
    player.wait(kRestTime);
    EXPECT_EQ(cells(), sketchBoard({"12", "2"}));
    expectBoardAtRest();
}

TEST_F(ClassicScreen, AFreshGameIsStoredFromItsFirstMove) {
    open();
    player.pressBack();
    EXPECT_FALSE(load(keys::isPlayingNormal));

    open();
    play(findBallMove(screen->getBoard()).value());
    EXPECT_TRUE(load(keys::isPlayingNormal) && load(keys::isPlaying));
    EXPECT_EQ(load(keys::dataNormal), joinInts(cells()));
    // The classic game is stored twice, with two playing flags and two copies of the board, and
    // both have to be up to date.
    EXPECT_EQ(load(keys::dataTest), joinInts(cells()));
}

TEST_F(ClassicScreen, PraisesLongLinesAndFliesThemToTheScoreWithAnimationsOn) {
    const struct {
        int balls;
        bool animated;
        const char* banner;
    } cases[] = {{5, true, ""}, {6, true, "effect_1.png"}, {9, true, "effect_3.png"}, {6, false, ""}};
    // Six balls bring the first banner and nine the third, but only with animations on. Balls of
    // code 1 use the picture lineBall_0_0.png, so the 7 left on the board is not counted among the
    // flying ones.
    for (const auto& line : cases) {
        resume(almostALine(line.balls), 0, [&] { store(keys::showAnimation2, line.animated); });
        startMove(kLineMove);
        player.wait(0.3f);
        for (const std::string banner : {"effect_1.png", "effect_2.png", "effect_3.png"})
            EXPECT_EQ(player.showsPicture(banner), banner == line.banner) << line.balls << " " << banner;
        const auto flying = std::ranges::count_if(player.findPictures("lineBall_0_0.png"), &Node::isOnScreen);
        EXPECT_EQ(flying, line.animated ? line.balls : 0);
    }
}

TEST_F(ClassicScreen, UndoTakesBackOneSettledMove) {
    const std::vector<int> start = almostALine(5);
    resume(start, 20);
    play(kLineMove);
    player.tapButton(kUndo);
    EXPECT_EQ(cells(), start);
    EXPECT_EQ(screen->getScore(), 20);
    // Undo takes back the points but not the best score, which stays at 20 + 5.
    EXPECT_EQ(load(keys::highscore), 25);
    EXPECT_EQ(load(keys::numUndo), 2);
    EXPECT_FALSE(screen->getButton(kUndo)->isEnable());

    play(kIdleMove);
    const std::vector<int> afterFirst = cells();
    startMove(findBallMove(screen->getBoard(), false).value());
    for (int frames = 0; frames < 5 && screen->getState() == GameState::Moving; ++frames)
        player.tapButton(kUndo);
    EXPECT_EQ(load(keys::numUndo), 2) << "ignored while the turn runs";
    player.wait(kRestTime);
    player.tapButton(kUndo);
    player.wait(kRestTime);
    // Only the second move is taken back, so undo returns to the board from just before the latest
    // move.
    EXPECT_EQ(cells(), afterFirst);
    expectBoardAtRest();
}

TEST_F(ClassicScreen, ASelectionOutlivesUndoButItsWayIsFoundAnew) {
    resume(sketchBoard({"12", "3"}));
    // Moving the 2 away opens a way from {0, 0} to {1, 1}, and undo closes it again. A way worked
    // out when the 1 was selected would now lead through the 2.
    play({{1, 0}, {8, 8}});
    tap({0, 0});
    player.tapButton(kUndo);
    EXPECT_TRUE(isJumping({0, 0}));
    tap({1, 1});
    EXPECT_EQ(cells(), sketchBoard({"12", "3"}));
}

TEST_F(ClassicScreen, TheSkinButtonCyclesThroughSixSkins) {
    resume(sketchBoard({"3"}));
    // The button shows the skin it leads to, and after skin 5 it goes back to 0. The second number
    // in a ball's picture is its code less one, so the 3 shows 2.
    for (const int skin : {1, 2, 3, 4, 5, 0}) {
        player.tapPicture("btnBall_" + std::to_string(skin) + ".png");
        EXPECT_TRUE(player.showsPicture("lineBall_" + std::to_string(skin) + "_2.png"));
        EXPECT_EQ(load(keys::typeBallNew), skin);
    }
}

TEST_F(ClassicScreen, TheSlidersSetSizeAndBrightness) {
    resume(sketchBoard({"3"}));
    player.tapButton(Button::Resize);
    EXPECT_FALSE(player.showsPicture("btnNewGame.png"));
    const std::vector<Node*> thumbs = player.findPictures("dot.png");
    ASSERT_EQ(thumbs.size(), 2u);
    player.drag(thumbs[0]->getWorldPosition(), thumbs[0]->getWorldPosition() + Vec2{120, 0});
    player.drag(thumbs[1]->getWorldPosition(), thumbs[1]->getWorldPosition() - Vec2{220, 0});

    const BallSprite& ball = screen->getView().ballAt({0, 0});
    EXPECT_FLOAT_EQ(ball.getRealWidth(), 0.9f * 48.576f);
    // 0.7 of 255 is 178.5, which is cut to 178.
    EXPECT_EQ(ball.getColor(), (Color{178, 178, 178}));

    player.tapButton(Button::Resize);
    player.pressBack();
    EXPECT_FLOAT_EQ(load(keys::scaleBall), 0.9f);
    EXPECT_FLOAT_EQ(load(keys::brightBall), 0.7f);
}

TEST_F(ClassicScreen, HelpAndTheNameEntryOpenOverTheGame) {
    open();
    const std::vector<int> before = cells();
    player.tapButton(Button::Help);
    player.wait(0.2f);
    // Back leaves the help open; its Ready button closes it.
    player.pressBack();
    EXPECT_TRUE(player.showsPicture("help.png"));
    player.tapButton(GUIHelp::Button::Ready);
    EXPECT_TRUE(player.isOnTop<GUILine>());
    EXPECT_EQ(cells(), before);

    player.tapButton(Button::Resize);
    player.tapButton(Button::Resize);
    player.tapButton(Button::Trophy);
    EXPECT_TRUE(player.isOnTop<GUIChangeName>());
}

TEST_F(ClassicScreen, StartingOverShowsAnAdvertisementAboveAHundredPoints) {
    // The limit itself does not count: 100 points show no advertisement, 101 show one.
    for (const auto& [score, ads] : {std::pair{100, 0}, {101, 1}}) {
        resume(sketchBoard({"1"}), score);
        player.javaCalls.clear();
        player.tapButton(Button::NewGame);
        confirm();
        EXPECT_EQ(player.countJavaCalls("showAdsFull()"), ads);
        EXPECT_FALSE(load(keys::isPlayingNormal));
    }
}

class TimedScreen : public BallScreenFixture {
protected:
    TimedScreen() : BallScreenFixture(kTimedMode) {}

    /// Frames until the next balls grow.
    int waitForGrowth() {
        int frames = 0;
        // The next balls turn into grown ones shortly before new ones are announced, so for a
        // moment their count is 0. The 1000 frames end the loop if that never happens.
        for (; count(isNextBallCode) > 0 && frames < 1000; ++frames)
            player.step();
        return frames;
    }
};

TEST_F(TimedScreen, NextBallsGrowByThemselvesAndASelectionSurvives) {
    resume(sketchBoard({"1b"}));
    EXPECT_FALSE(player.showsPicture("btnSave.png"));
    tap({0, 0});
    waitForGrowth();
    tap({0, 8});
    EXPECT_EQ(cells(), sketchBoard({"12"})) << "no move starts during the growth";

    ASSERT_TRUE(player.waitUntil([this] { return count(isNextBallCode) == 3; }, 0.2f));
    EXPECT_EQ(screen->getView().ballAt({0, 0}).getState(), BallState::Selected);
    // 3.4 seconds are 204 frames, give or take two.
    EXPECT_NEAR(waitForGrowth(), (3 + 0.08 * 5) * 60, 2);
    EXPECT_FALSE(load(keys::isPlayingNormal));
}

TEST_F(TimedScreen, ACountdownThatEndsDuringAMoveGrowsNothingMore) {
    resume(sketchBoard({"b", "1"}));
    // Measured after the same resume() as in the rounds below, so that their move starts 6 or 14
    // frames before the countdown ends.
    const int framesLeft = waitForGrowth();
    for (const int early : {6, 14}) {
        resume(sketchBoard({"b", "1"}));
        player.step(framesLeft - early);
        play(kIdleMove);
        // These are the 1 and the grown 2. A second growth would turn the three new next balls as
        // well and make it five.
        EXPECT_EQ(count(isBallCode), 2) << early;
        EXPECT_EQ(count(isNextBallCode), 3) << early;
    }
}

} // namespace
} // namespace kavrin
