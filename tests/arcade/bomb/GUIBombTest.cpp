/*
 * Plays the bomb game through its screen with simulated touches, keys and time, and checks texts,
 * pictures, sounds, stored keys and calls to Java. Most tests use the fixture, which opens the
 * game with the tutorial switched off; resume then replaces the random board by a known one, by
 * leaving the screen, writing the stored keys and coming back. The tutorial tests make their own
 * Player, because they need the help flag as a new installation has it. Tests on saving compare
 * what was on screen with what a restart or a kill brings back.
 */
#include "arcade/bomb/GUIBomb.h"

#include "arcade/bomb/GUIMenuBomb.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "engine/scene/Stage.h"
#include "support/BombMoves.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "support/TurnWatch.h"
#include "ui/GUIDialog.h"

#include <gmock/gmock.h>

using namespace kavrin;

namespace {

using State = GUIBomb::State;

GUIBomb& screen() {
    return gui<GUIBomb>();
}

CellDataState stateOf(PointGame cell) {
    return screen().getBoard().getState(cell);
}

Vec2 boardPlace() {
    return screen().getField().getPosition();
}

float boardScale() {
    return screen().getField().getScale();
}

// Places are compared with a tolerance of a tenth of a unit, because they come out of scaled and
// animated positions.
testing::Matcher<Vec2> isAt(Vec2 place) {
    return testing::Truly([place](Vec2 actual) { return (actual - place).length() < 0.1f; });
}

// The middle of the area that a moved board is fitted to, 100 to 380 across and 230 to 600 up.
constexpr Vec2 kHome{240, 415};
// A cell is 83 units wide and drawn 48 wide here, so the ten columns of an easy board take 480.
constexpr float kEasyScale = 48.0f / 83;

/// An easy game with bombs on the bottom row and the two cells above its left end. `cells` gives the stored codes of
/// the first cells, and `rest` that of all the others.
void storeEasyGame(int seconds, std::vector<int> cells, int rest) {
    // The lists are filled row by row: ten bombs make row 0, and the other two land on {1, 0} and
    // {1, 1}. The cell codes are 0 for closed, 1 for opened and 2 for flagged.
    std::vector<int> bombs(12, 1);
    bombs.resize(100, 0);
    cells.resize(100, rest);
    store(keys::currentTime, seconds);
    store(keys::currentMode, 0);
    store(keys::arrBomb, joinInts(bombs));
    store(keys::arrCell, joinInts(cells));
}

class BombFinder : public testing::Test {
protected:
    BombFinder() { openBombFinder(player); }

    // The screen is left before the keys are written, because leaving saves a game in play and
    // would overwrite them. Sounds made on the way in are dropped, so a test hears its own moves
    // alone.
    void resume(int seconds, const std::vector<int>& cells = {}, int rest = 0) {
        player.pressBack();
        storeEasyGame(seconds, cells, rest);
        playMiniGame(player, MiniGame::Bomb);
        player.sounds.clear();
    }

    /// Resumes with one flag to go, and sets it.
    void winAt(int seconds) {
        // All cells without a bomb are open and eleven bombs are flagged; only the bomb at {0, 0}
        // is still closed.
        resume(seconds, {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1);
        holdBombCell(player, {0, 0});
    }

    Player player{{.prepare = [] { store(keys::showHelpBomb, false); }}};
};

// Playing

TEST_F(BombFinder, AGameIsWonByTouchesAndTheMessageStartsTheNext) {
    EXPECT_TRUE(player.showsText("You can zoom in or zoom out"));
    EXPECT_EQ(std::ranges::count(player.getTexts(), "xx:xx:xx"), 2) << "the clock waits for the first touch";

    // The limit of 100 moves keeps a game that never ends from hanging the test.
    for (int move = 0; move < 100 && screen().getState() != State::Over; ++move)
        findTour("bomb").play(player);
    ASSERT_TRUE(player.showsPicture("iconGlasses.png"));
    EXPECT_GT(load(keys::bestTime(0)), 10);
    EXPECT_EQ(load(keys::currentTime), 0);
    // One short vibration for each of the twelve bombs flagged.
    EXPECT_EQ(player.countJavaCalls("vibrate(0)"), 12);
    EXPECT_TRUE(player.showsPicture("lobby_background.png"));

    player.tapButton(BombButton::Message);
    EXPECT_EQ(screen().getState(), State::Ready);
    EXPECT_TRUE(player.showsPicture("iconSmile.png"));
    EXPECT_FALSE(player.showsPicture("iconFlag.png"));
    player.pressBack();
    playMiniGame(player, MiniGame::Bomb);
    EXPECT_FALSE(player.showsPicture("lobby_background.png")) << "the ground is gone for the rest of the run";
}

// The three wins share one store and one list of Java calls, so the best time and the count of ads
// carry over from one to the next, while resume clears the sounds.
TEST_F(BombFinder, OnlyAFasterWinIsABestAndOnlyALongGameEndsInAnAd) {
    winAt(60);
    EXPECT_TRUE(player.showsText("New Best Time: 00:01:00. Click here to contine >>>>>>"));
    EXPECT_EQ(player.countSounds("fireworks"), 1);
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);
    player.wait(3);
    const int nodes = player.countNodes();

    // The second win is faster and a new best, but too short for an ad. Its nodes must equal those
    // after the first win, so nothing from the earlier message or fireworks may be left behind.
    winAt(58);
    player.wait(3);
    EXPECT_EQ(player.countNodes(), nodes);
    const int best = load(keys::bestTime(0));
    // The clock runs on while the flag is set, so the best is checked against a bound and the text
    // below only up to its tens of seconds.
    EXPECT_LT(best, 60);
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);

    winAt(58);
    EXPECT_THAT(player.getTexts(), testing::Contains(testing::StartsWith("Your Time: 00:00:5")));
    EXPECT_EQ(player.countSounds("fireworks"), 0);
    player.tapButton(BombButton::Top);
    // The score is sent in milliseconds, followed by the level.
    EXPECT_EQ(player.countJavaCalls("submitScore(" + std::to_string(best * 1000) + ", 0)"), 1);
}

TEST_F(BombFinder, AHoldFlagsAndUnflagsAndATapLeavesAFlagAlone) {
    resume(5, std::vector(12, 2));
    player.press(screen().getPosCell(5, 5));
    // A finger that trembles by a few units still counts as holding.
    player.move(screen().getPosCell(5, 5) + Vec2{4, 0});
    player.wait(0.2f);
    EXPECT_EQ(stateOf({5, 5}), CellDataState::Closed);
    player.wait(1);
    EXPECT_EQ(stateOf({5, 5}), CellDataState::Flagged);
    player.release();
    // Twelve flags were there already for twelve bombs, so the thirteenth brings the count to -1.
    EXPECT_TRUE(player.showsText("-1"));

    tapBombCell(player, {5, 5});
    EXPECT_EQ(stateOf({5, 5}), CellDataState::Flagged);

    // The second flag goes up while the first is still folding away.
    holdBombCell(player, {5, 5});
    EXPECT_EQ(stateOf({5, 5}), CellDataState::Closed);
    holdBombCell(player, {5, 5});
    player.wait(1);
    // The twelve flags from the start and this one; the picture that was folding away must be
    // gone.
    EXPECT_EQ(player.findPictures("iconFlag.png").size(), 13u);
    // Three sounds for three holds: the tap on the flag has to stay silent.
    EXPECT_THAT(player.sounds, testing::ElementsAre("bombGuess", "bombUnguess", "bombGuess"));
}

TEST_F(BombFinder, TheSoundOfATapTellsHowMuchItOpened) {
    // With bombs along row 0 and at {1, 0} and {1, 1}, the cell {1, 5} touches three of them and
    // opens alone.
    resume(5);
    const auto soundsOfTap = [&](PointGame cell) {
        player.sounds.clear();
        tapBombCell(player, cell);
        player.wait(2.5f);
        return player.sounds;
    };
    EXPECT_EQ(soundsOfTap({1, 5}), std::vector<std::string>{"openCell"});
    // Tapped again, the open number has no flags around it, so nothing opens and the refusal is
    // heard.
    EXPECT_EQ(soundsOfTap({1, 5}), std::vector<std::string>{"bom1"});
    // This flood opens the other 87 cells without a bomb, yet makes only six sounds.
    EXPECT_EQ(soundsOfTap({8, 8}), std::vector<std::string>(6, "openCell"));
    EXPECT_EQ(player.findPictures("bgMaskCell.png").size(), 12u);
    // {1, 3} to {1, 8} touch three bombs each, whereas {1, 2} touches four and {1, 9} two.
    EXPECT_EQ(player.findPictures("num_3.png").size(), 6u);
}

TEST_F(BombFinder, AChordOverAWrongFlagLosesEvenWithNothingLeftClosed) {
    // The flag on {1, 8} is wrong and the bomb at {0, 9} is the only closed cell. {1, 9} shows 2
    // and touches the flags {0, 8} and {1, 8}, so tapping it opens {0, 9}.
    resume(5, {2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 1, 1, 1, 1, 1, 1, 2}, 1);
    const int nodes = player.countNodes();
    tapBombCell(player, {1, 9});
    EXPECT_EQ(load(keys::currentTime), 0);
    EXPECT_EQ(player.countJavaCalls("vibrate(2)"), 1);
    player.wait(0.2f);
    EXPECT_GT(player.countNodes(), nodes) << "the explosion";
    // The board shakes during the explosion, and must be back in its place and free of extra nodes
    // once the message shows.
    EXPECT_NE(boardPlace(), kHome);
    EXPECT_FALSE(player.showsPicture("iconCry.png"));

    player.wait(2.5f);
    EXPECT_TRUE(player.showsText("You Lose. New Game ->>>>>>"));
    ASSERT_EQ(player.findPictures("iconX.png").size(), 1u);
    EXPECT_THAT(player.findPictures("iconX.png")[0]->getWorldPosition(), isAt(screen().getPosCell(1, 8)));
    EXPECT_EQ(load(keys::bestTime(0)), 0);
    EXPECT_THAT(boardPlace(), isAt(kHome));
    EXPECT_EQ(player.countNodes(), nodes);
}

TEST_F(BombFinder, ALossUncoversTheBombsAndFitsTheLargestBoardInThirtyDrawCalls) {
    int drawCalls = 0;
    startBombLevel(player, 3);
    // The highest count of all frames is kept, so the explosion and the uncovering are measured as
    // well as the board at rest.
    player.afterFrame = [&] { drawCalls = std::max(drawCalls, player.countDrawCalls()); };
    EXPECT_TRUE(player.showsText("Extreme"));
    player.wait(2);
    EXPECT_FLOAT_EQ(boardScale(), kEasyScale);

    tapBombCell(player, findBombCells(true).at(60));
    player.wait(2.2f);
    // One more than the 120 bombs, because the screen shows a bomb picture of its own even when
    // the board is closed.
    EXPECT_EQ(player.findPictures("iconBomb.png").size(), 120u + 1);
    // The 25 rows of 83 units are shrunk to a height of 570.
    EXPECT_FLOAT_EQ(boardScale(), 570.0f / (25 * 83));
    EXPECT_LE(drawCalls, 30);
}

TEST_F(BombFinder, NothingOfAnExplosionReachesTheNextGame) {
    // The explosion is cut short once by leaving the screen and once by starting a level on it.
    // Its later steps, such as the shaking and the uncovering, would fall within the three seconds
    // waited.
    for (const bool byBackKey : {true, false}) {
        tapBombCell(player, findBombCells(true).front());
        player.wait(0.1f);
        if (byBackKey) {
            player.pressBack();
            playMiniGame(player, MiniGame::Bomb);
        } else {
            startBombLevel(player, 0);
        }
        player.wait(3);
        EXPECT_EQ(screen().getState(), State::Ready);
        EXPECT_THAT(boardPlace(), isAt(kHome));
        EXPECT_EQ(player.findPictures("bgMaskCell.png").size(), 100u);
        EXPECT_EQ(player.findPictures("iconBomb.png").size(), 1u);
        EXPECT_FALSE(player.showsPicture("iconCry.png"));
    }
}

// Saving

TEST_F(BombFinder, ARestartResumesTheGameWithItsClockRunning) {
    startBombLevel(player, 1);
    // Six moves are meant to leave the game unfinished, with some seconds on the clock for the
    // restart to bring back.
    findTour("bomb").play(player, 6);
    player.pressBack();
    EXPECT_TRUE(player.isOnTop<GUIMinigames>());
    const std::string position = findTour("bomb").describe();
    const int seconds = load(keys::currentTime);
    ASSERT_GE(seconds, 3);

    player.restart();
    openBombFinder(player);
    EXPECT_EQ(findTour("bomb").describe(), position);
    EXPECT_TRUE(player.showsText("Medium"));
    // No cell has been touched since the restart, so the stored time can only have grown if the
    // clock ran by itself.
    player.pressBack();
    EXPECT_GT(load(keys::currentTime), seconds);
}

// The stored keys of this game, which TurnWatch follows to see whether a turn is written as a
// whole.
const std::vector<std::string> kBombKeys{"currentTime", "currentMode", "arrCell",   "arrBomb",     "bestTime0",
                                         "bestTime1",   "bestTime2",   "bestTime3", "showHelpBomb"};

TEST_F(BombFinder, EveryTurnReachesTheFileWholeAndAKillAfterItLeavesThatTurn) {
    enum class Gesture { Tap, Hold, NewLevel };
    const std::vector<int> oneFlagToGo{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const struct {
        const char* turn;
        std::vector<int> cells;
        int rest;
        Gesture gesture;
        PointGame cell;
        /// What a launch after the kill finds.
        State state;
        int level;
    } cases[]{
        {"an opening", {}, 0, Gesture::Tap, {5, 5}, State::Playing, 0},
        {"a flag", {}, 0, Gesture::Hold, {0, 5}, State::Playing, 0},
        {"an unflag", {0, 0, 0, 0, 0, 2}, 0, Gesture::Hold, {0, 5}, State::Playing, 0},
        {"a win", oneFlagToGo, 1, Gesture::Hold, {0, 0}, State::Ready, 0},
        {"a loss", {}, 0, Gesture::Tap, {0, 5}, State::Ready, 0},
        {"a new level", {}, 0, Gesture::NewLevel, {}, State::Ready, 2},
    };
    // Each case stores its own easy game first, so a level or result left by the case before has
    // no effect. The best time is the exception: it stays from the win onwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        resume(5, c.cells, c.rest);
        TurnWatch watch(kBombKeys);
        watch.begin();
        if (c.gesture == Gesture::Tap)
            tapBombCell(player, c.cell);
        else if (c.gesture == Gesture::Hold)
            holdBombCell(player, c.cell);
        else
            startBombLevel(player, c.level);
        player.wait(1.5f);
        // An ASSERT inside the helper ends only the helper; this wrapper makes the test stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(watch.expectWholeTurn(c.turn));

        // Read before the relaunch, which replaces the board on screen by what the last write
        // holds.
        const std::string position = findTour("bomb").describe();
        const int best = load(keys::bestTime(0));
        relaunchAfterKill(player, watch.lastWrite());
        openBombFinder(player);
        EXPECT_EQ(screen().getState(), c.state);
        EXPECT_EQ(screen().getBoard().getLevel(), c.level);
        // After a win, a loss or a new level a fresh random board is dealt, so there is no
        // position to compare.
        if (c.state == State::Playing) {
            EXPECT_EQ(findTour("bomb").describe(), position);
        }
        EXPECT_EQ(load(keys::bestTime(0)), best);
    }
    EXPECT_EQ(load(keys::bestTime(0)), 5);
}

TEST_F(BombFinder, AnUntouchedBoardKeepsOnlyItsLevel) {
    resume(5);
    startBombLevel(player, 2);
    player.tapButton(BombButton::Back);
    player.restart();
    openBombFinder(player);
    EXPECT_EQ(screen().getState(), State::Ready);
    // The level that was chosen has 80 bombs, and the count shows them all as still to be flagged.
    EXPECT_TRUE(player.showsText("80"));
}

// The level menu

TEST_F(BombFinder, TheMenuLeavesAGameInPlayAloneUnlessConfirmed) {
    resume(5);
    const auto chooseHardAndPress = [&](GUIMenuBomb::Button button) {
        player.tapButton(BombButton::Face);
        player.wait(0.6f);
        // The back key has to leave the menu open, or the next tap would find no button for Hard.
        player.pressBack();
        player.tapButton(GUIMenuBomb::Button::Hard);
        player.tapButton(button);
        player.wait(0.6f);
    };
    chooseHardAndPress(GUIMenuBomb::Button::Close);
    chooseHardAndPress(GUIMenuBomb::Button::NewGame);
    player.tapButton(GUIDialog::Button::Cancel);
    EXPECT_TRUE(player.isOnTop<GUIBomb>());
    EXPECT_TRUE(screen().isPlaying());

    // The menu is opened again and no level is chosen this time, so the new game shows whether
    // Hard was remembered.
    player.tapButton(BombButton::Face);
    player.wait(0.6f);
    player.tapButton(GUIMenuBomb::Button::NewGame);
    player.wait(0.6f);
    player.tapButton(GUIDialog::Button::Ok);
    EXPECT_TRUE(player.isOnTop<GUIBomb>());
    EXPECT_EQ(screen().getState(), State::Ready);
    EXPECT_EQ(screen().getBoard().getLevel(), 0) << "the menu forgets a choice that was not taken";
}

// Moving the board

TEST_F(BombFinder, ADragPansWithoutOpeningAndAQuickOneFlings) {
    const std::string position = findTour("bomb").describe();
    // Slow enough to stay exactly where it is let go.
    player.drag(kHome, kHome + Vec2{36, 0}, 0.1f);
    player.wait(1.2f);
    EXPECT_THAT(boardPlace(), isAt(kHome + Vec2{36, 0}));

    // 60 units in the same time are quick enough for a fling, which adds another 50 in the
    // direction of the drag.
    player.drag(kHome, kHome - Vec2{60, 0}, 0.1f);
    player.wait(1.2f);
    EXPECT_THAT(boardPlace(), isAt(kHome + Vec2{36 - 60 - 50, 0}));

    player.drag(kHome, kHome - Vec2{200, 0}, 0.1f);
    player.wait(1.2f);
    // The board is 480 wide and was thrown too far left, so it is pulled back until its right edge
    // is at 380.
    EXPECT_THAT(boardPlace(), isAt({380 - 240, kHome.y}));
    EXPECT_EQ(findTour("bomb").describe(), position);
}

TEST_F(BombFinder, APinchZoomsAboutThePointBetweenTheFingers) {
    const std::string position = findTour("bomb").describe();
    const Vec2 centre = screen().getPosCell(3, 3);
    player.press(centre - Vec2{30, 0}, 0);
    player.press(centre + Vec2{30, 0}, 1);
    player.move(centre + Vec2{70, 0}, 1);
    // The fingers went from 60 to 100 apart, and each 170 units of spreading add the starting
    // scale once more. Bringing them back gives the old scale exactly, which holds because the
    // zoom is measured from the start of the pinch.
    EXPECT_FLOAT_EQ(boardScale(), kEasyScale * (1 + 40.0f / 170));
    EXPECT_THAT(screen().getPosCell(3, 3), isAt(centre));
    player.move(centre + Vec2{30, 0}, 1);
    EXPECT_FLOAT_EQ(boardScale(), kEasyScale);
    // Both fingers rest longer than a hold takes, and still no cell may be flagged.
    player.wait(0.5f);
    player.release(0);
    player.release(1);
    EXPECT_EQ(findTour("bomb").describe(), position);
}

TEST_F(BombFinder, TheKeysLendAMouseASecondFinger) {
    player.pressKey(Key::Digit1);
    player.press({200, 500});
    player.move({200, 330});
    // Moving by 170 doubles the scale, by the same measure as with two fingers.
    EXPECT_FLOAT_EQ(boardScale(), 2 * kEasyScale);
    player.pressKey(Key::Digit2);
    player.move({200, 300});
    EXPECT_FLOAT_EQ(boardScale(), 2 * kEasyScale);
}

TEST_F(BombFinder, TheWheelZoomsAsFarAsNumbersGoAndTouchesSurviveIt) {
    player.turnWheel(kHome, 1);
    player.turnWheel(kHome, -1);
    // A turn forth and a turn back leave 0.99 of the scale, because each multiplies what it finds.
    EXPECT_FLOAT_EQ(boardScale(), kEasyScale * 1.1f * 0.9f);
    EXPECT_THAT(boardPlace(), isAt(kHome));

    // Without a limit, 1100 turns would multiply the scale by about 10 to the power 45, more than
    // a float can hold. The touches that follow run on the extreme scale, and the game afterwards
    // shows that the board can still be used.
    for (const float direction : {1.0f, -1.0f}) {
        for (int turn = 0; turn < 1100; ++turn)
            stage().getInput().turnWheel(kHome, direction);
        EXPECT_GT(direction * std::log10(boardScale()), 15);
        player.pinch({100, 300}, 50, 150);
        player.drag({50, 300}, {400, 500});
        player.tap({300, 300});
        player.wait(0.2f);
    }
    startBombLevel(player, 0);
    tapBombCell(player, findBombCells(false).front());
    EXPECT_LT(findBombCells(false).size(), 88u);
}

TEST_F(BombFinder, ATouchTakenAwayNeitherFlagsNorLingers) {
    resume(5);
    // The touch has a finger number other than 0, so the release must not depend on the usual one.
    player.press(screen().getPosCell(5, 5), 3);
    player.enterBackground();
    player.enterForeground();
    player.wait(1);
    EXPECT_EQ(stateOf({5, 5}), CellDataState::Closed);
    // A finger still counted as down would turn this tap into part of a pinch.
    tapBombCell(player, {1, 5});
    EXPECT_EQ(stateOf({1, 5}), CellDataState::Opened);
}

// The tutorial

TEST(BombTutorial, AllowsOnlyWhatEachStepAsksForAndLeadsToAnEasyGame) {
    Player player;
    openBombFinder(player);
    EXPECT_TRUE(player.showsText("Let's try Tutorial!"));
    // Checks the hint and then tries a tap, a hold, a drag and the wheel in places no step asks
    // for. The wait lets the step appear first.
    const auto expectStep = [&](std::string_view text) {
        player.wait(1.6f);
        EXPECT_TRUE(player.showsText(text)) << text;
        const std::string position = findTour("bomb").describe();
        tapBombCell(player, {0, 0});
        holdBombCell(player, {1, 0});
        player.drag({240, 200}, {440, 200});
        player.turnWheel(kHome, 1);
        EXPECT_EQ(findTour("bomb").describe(), position);
        // The five columns of the tutorial board are 96 wide, so the first has its centre at 48,
        // and row 2 is the middle one.
        EXPECT_THAT(screen().getPosCell(2, 0), isAt({48, kHome.y}));
    };
    const auto flagWhenAsked = [&](PointGame cell) {
        expectStep("Touch and hold in 0.5s to mark bomb in this cell");
        EXPECT_THAT(player.findPictures("hand1.png").at(0)->getWorldPosition(),
                    isAt(screen().getPosCell(cell.x, cell.y)));
        holdBombCell(player, cell);
        EXPECT_EQ(stateOf(cell), CellDataState::Flagged);
    };

    expectStep("Touch cell to open");
    tapBombCell(player, {3, 2});
    expectStep("There is 1 bomb surround this cell.");
    player.tapPicture("btnNext.png");
    flagWhenAsked({3, 4});
    expectStep("There is 2 bombs surround this cell.");
    EXPECT_THAT(player.findPictures("ce2ll.png").at(0)->getWorldPosition(), isAt(screen().getPosCell(4, 3)));
    player.tapPicture("btnNext.png");
    flagWhenAsked({4, 4});
    flagWhenAsked({2, 0});
    flagWhenAsked({0, 1});

    EXPECT_FALSE(load(keys::showHelpBomb));
    // No game is stored yet: the tutorial ends without leaving its board to be resumed.
    EXPECT_EQ(load(keys::currentTime), 0);
    player.wait(0.6f);
    player.tapButton(GUIDialog::Button::Ok);
    EXPECT_EQ(findBombCells(true).size(), 12u);
    EXPECT_EQ(findBombCells(false).size(), 88u);
}

TEST(BombTutorial, ItsLastFlagEndsItInOneWriteAndAKillAfterItLeavesItEnded) {
    Player player;
    openBombFinder(player);
    TurnWatch watch(kBombKeys);
    // The flag on {0, 1} is the last thing the tutorial asks for.
    const auto lastStep = [] { return screen().getHelp().getStep()->cell == PointGame{0, 1}; };
    for (int move = 0; move < 20 && !lastStep(); ++move)
        findTour("bomb").makeMove(player);
    ASSERT_TRUE(lastStep());
    // The wait also lets earlier writes pass, so the watch sees the last flag alone.
    player.wait(1.6f);
    watch.begin();
    holdBombCell(player, {0, 1});
    ASSERT_NO_FATAL_FAILURE(watch.expectWholeTurn("the last flag"));

    relaunchAfterKill(player, watch.lastWrite());
    openBombFinder(player);
    EXPECT_FALSE(screen().getHelp().isVisible());
    EXPECT_EQ(findBombCells(true).size(), 12u);
}

TEST(BombTutorial, StartsOverAfterBackAndTakesNoTouchBeforeItsFirstStep) {
    Player player;
    openBombFinder(player);
    findTour("bomb").play(player, 5);
    player.wait(1);
    ASSERT_TRUE(player.showsPicture("bgBubbleLeft.png"));
    player.pressBack();

    player.wait(1);
    // The button is tapped without waiting for the tutorial to begin, so the next two touches
    // arrive before its first step. Both are on cells that it asks for later.
    player.tapButton(MiniGame::Bomb);
    tapBombCell(player, {3, 2});
    holdBombCell(player, {2, 0});
    // All 25 cells are still closed, and they are those of the tutorial board, not of an easy
    // game.
    EXPECT_EQ(findBombCells(true).size() + findBombCells(false).size(), 25u);
    player.wait(1.5f);
    EXPECT_TRUE(player.showsText("Touch cell to open"));
    EXPECT_TRUE(player.showsPicture("bgBubble.png"));
    EXPECT_FALSE(player.showsPicture("touchEffect.png"));
}

TEST_F(BombFinder, ACellHiddenBehindTheBottomBarTakesNoTouch) {
    resume(5);
    player.drag(kHome, kHome - Vec2{0, 100}, 0.25f);
    // The lowest cells had their centre at 199 and are now at 99. The one at {0, 0} holds a bomb,
    // so a tap that got through would end the game.
    const Vec2 hidden = screen().getPosCell(0, 0);
    ASSERT_LT(hidden.y, BombNavigation::kBottomBarHeight);
    player.tap(hidden);
    EXPECT_TRUE(screen().isPlaying());
}

} // namespace
