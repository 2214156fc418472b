/*
 * Plays the bubble game through its screen and checks that the view, the rules and the stored keys
 * agree during and after a turn. openOn starts the program on a stored board, move touches two
 * cells, and settle waits until the screen takes touches again. The rules change ahead of the
 * animations, so a test that looks at the drawn board has to wait first. The tests on leaving and
 * on kills show that a turn is kept whole, whenever it is interrupted.
 */
#include "arcade/bubble/GUIBubble.h"

#include "BubbleSketch.h"
#include "arcade/bubble/BubbleBoardView.h"
#include "core/GameClient.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "support/TurnWatch.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"

#include <gmock/gmock.h>

using namespace kavrin;
using namespace testing;

namespace {

using Cells = BoardDataBubble::Cells;

class BubbleScreen : public Test {
protected:
    static GUIBubble& screen() { return gui<GUIBubble>(); }
    static const BubbleBoardView& view() { return screen().getBoardView(); }
    static const Cells& cells() { return screen().getRules().getBoard().getCells(); }

    void open() { playMiniGame(player, MiniGame::Bubble); }

    // The keys are written during the restart, so the screen opens on a game in play. The next
    // bubbles come out as 1, 2, 4 and 8. Score and best start equal, so points won in the test
    // raise both.
    void openOn(const Cells& board, const char* next = "124800", int score = 100) {
        player.restart([&] {
            store(keys::showHelpBubble, false);
            store(keys::isPlayingBubble, true);
            store(keys::dataBubble, joinInts(board));
            store(keys::saveRandBubble, next);
            store(keys::scoreBubble, score);
            store(keys::highscoreBubble, score);
        });
        open();
    }

    void tap(PointGame cell) { player.tap(view().centreOf(cell)); }

    void move(PointGame from, PointGame to) {
        tap(from);
        tap(to);
    }

    // Shows the button just for the tap, so that its action can be tried even while the screen
    // keeps it hidden.
    void pressHidden(GUIBubble::Button button) {
        screen().getButton(button)->setVisible(true);
        player.tapButton(button);
        screen().getButton(button)->setVisible(false);
    }

    // The screen takes no touches while a turn is played out, so input being enabled marks the end
    // of it.
    void settle() {
        ASSERT_TRUE(player.waitUntil([] { return screen().isInputEnabled(); }, 3));
    }

    /// Until it takes touches again, or the game is over.
    void waitForTurnEnd() {
        ASSERT_TRUE(player.waitUntil([this] { return screen().isInputEnabled() || player.isOnTop<GUIResult>(); }, 3));
    }

    void confirm(std::string_view question) {
        player.wait(1);
        ASSERT_TRUE(player.isOnTop<GUIDialog>() && player.showsText(question));
        player.tapButton(GUIDialog::Button::Ok);
        ASSERT_TRUE(player.waitForScreen<GUIBubble>());
    }

    /// Every text that begins like that, from now until the turn has settled.
    std::vector<std::string> watchTexts(std::string_view start) {
        std::vector<std::string> seen;
        // A text is noted when it differs from the last one noted, so a figure that stands for
        // many frames appears once.
        for (int frame = 0; frame < 120; ++frame, player.step())
            for (const std::string& text : player.getTexts())
                if (text.starts_with(start) && (seen.empty() || seen.back() != text))
                    seen.push_back(text);
        return seen;
    }

    static void expectBoardAtRest() {
        for (int index = 0; index < BoardDataBubble::kCellCount; ++index) {
            const PointGame cell = BoardDataBubble::cellOf(index);
            const Bubble& bubble = view().bubbleAt(cell);
            // A hidden bubble stands for a free cell, which has the value 0.
            EXPECT_EQ(bubble.isVisible() ? bubble.getNumber() : 0, cells()[index]) << index;
            EXPECT_EQ(bubble.getPosition(), view().centreOf(cell)) << index;
            EXPECT_EQ(bubble.getScale(), 1) << index;
        }
    }

    Player player;
};

TEST_F(BubbleScreen, TheTutorialTakesOnlyTheTouchesItAsksFor) {
    // A tutorial left after a move is saved like a game, and must not come back as the first real one.
    open();
    confirm("Let's try tutorial!");
    move({0, 4}, {2, 3});
    player.pressBack();
    // Kept to show at the end that the board of the tutorial stays in the store and is still not
    // resumed.
    const std::string abandoned = load(keys::dataBubble);
    ASSERT_TRUE(load(keys::isPlayingBubble));

    open();
    EXPECT_FALSE(player.showsText("Touch it to select"));
    confirm("Let's try tutorial!");
    const std::pair<const char*, PointGame> steps[]{
        {"Touch it to select", {0, 4}}, {"Touch empty cell to move", {2, 3}},
        {"Touch it", {2, 5}},           {"Connect at least 4 bubble to get point", {3, 2}},
        {"Touch it", {3, 5}},           {"Try touch empty cell", {0, 8}},
        {"Touch it", {1, 7}},           {"Touch empty cell to move", {3, 6}},
        {"Touch it", {3, 5}},           {"Try touch empty cell", {0, 8}},
    };
    for (const auto& [hint, cell] : steps) {
        ASSERT_TRUE(player.waitUntil([this] { return player.showsPicture("iconHand.png"); }, 3)) << hint;
        player.step(2);
        EXPECT_TRUE(player.showsText(hint)) << hint;
        // The fingertip is 30 above the position of the hand picture, and has to lie on the cell
        // asked for.
        const Vec2 fingertip = player.findPictures("iconHand.png").front()->getPosition() + Vec2{0, 30};
        EXPECT_EQ(view().cellAt(fingertip), cell) << hint;

        // The pair holds a copy of the cells, so it does not change along with the board.
        const auto before = std::pair(cells(), screen().getRules().getSelected());
        // No step asks for either of these cells, so both touches must have no effect, and neither
        // must Undo.
        move({4, 3}, {4, 8});
        EXPECT_EQ(std::pair(cells(), screen().getRules().getSelected()), before) << hint;
        pressHidden(GUIBubble::Button::Undo);
        tap(cell);
    }
    EXPECT_EQ(player.countSounds("bom1"), 1);
    // The tutorial contains two merges, worth 32 and 4 points.
    EXPECT_EQ(screen().getRules().getScore(), 32 + 4);

    confirm("Are you ready to start?");
    EXPECT_FALSE(load(keys::showHelpBubble));
    EXPECT_FALSE(load(keys::isPlayingBubble));
    EXPECT_THAT(cells(), Contains(0).Times(39));
    EXPECT_TRUE(player.showsText("Score: 0"));
    EXPECT_FALSE(player.showsPicture("iconHand.png"));

    player.tapButton(1);
    EXPECT_TRUE(player.isOnTop<GUIMinigames>());
    EXPECT_FALSE(load(keys::isPlayingBubble));
    // The new game was left untouched and so was not saved. The old board is still stored, but
    // with isPlayingBubble off it does not count.
    EXPECT_EQ(load(keys::dataBubble), abandoned);
}

TEST_F(BubbleScreen, ATutorialThatIsLeftStartsOver) {
    open();
    const Cells start = cells();
    confirm("Let's try tutorial!");
    move({0, 4}, {2, 3});
    player.pressBack();
    open();
    confirm("Let's try tutorial!");
    EXPECT_EQ(cells(), start);
    expectBoardAtRest();
}

TEST_F(BubbleScreen, TouchesFindTheCellsOfStaggeredColumns) {
    openOn(sketchBubbles({"1"}));
    // At the same height of 190, column 1 gives row 0 and column 2 gives row 1, because odd
    // columns are raised. The last three places lie between or beside the cells.
    const std::pair<Vec2, std::optional<PointGame>> cases[]{
        {{74, 101}, PointGame{0, 0}},  {{170, 190}, PointGame{1, 0}}, {{240, 190}, PointGame{2, 1}},
        {{300, 730}, PointGame{3, 8}}, {{240, 705}, std::nullopt},    {{240, 99}, std::nullopt},
        {{408, 400}, std::nullopt},
    };
    for (const auto& [place, cell] : cases)
        EXPECT_EQ(view().cellAt(place), cell) << place.x << ", " << place.y;
}

TEST_F(BubbleScreen, AGroupOfSixIsPraisedAndCountedUp) {
    openOn(sketchBubbles({"44444", ".....", ".....", "....4"}));
    player.wait(1);
    move({4, 3}, {2, 1});
    // The 60 points are counted up in steps of 6, and after seven of them the score jumps to its
    // final value.
    EXPECT_THAT(watchTexts("Score"), ElementsAre("Score: 100", "Score: 106", "Score: 112", "Score: 118", "Score: 124",
                                                 "Score: 130", "Score: 136", "Score: 142", "Score: 160"));
    EXPECT_EQ(player.countSounds("quarnel_sfx_scorebin_4"), 1);
    EXPECT_TRUE(player.showsText("Best: 160"));
    EXPECT_EQ(load(keys::highscoreBubble), 160);
    expectBoardAtRest();

    // Played a second time to catch the praise in the middle of the turn, which the watching above
    // has run past.
    openOn(sketchBubbles({"44444", ".....", ".....", "....4"}));
    move({4, 3}, {2, 1});
    player.wait(0.3f);
    EXPECT_THAT(player.getTexts(), IsSupersetOf({"16", "Excellent"}));
}

TEST_F(BubbleScreen, ACashInCountsUpAndTakesNoTouchMeanwhile) {
    openOn(sketchBubbles({"ccc.1", ".....", ".....", "....c"}));
    move({4, 3}, {2, 1});
    // The figure climbs from 256 to 1024 in steps of 76: 256 + 76 = 332, then 408, and 864 after
    // eight steps.
    for (const char* figure : {"332", "408", "864", "1024"})
        EXPECT_TRUE(player.waitUntil([&] { return player.showsText(figure); }, 1)) << figure;
    tap({4, 0});
    EXPECT_FALSE(screen().getRules().getSelected());
    // The points of the merge are stored already, while those of the cash-in follow when the count
    // is over.
    EXPECT_EQ(load(keys::highscoreBubble), 100 + 256);
    settle();
    EXPECT_EQ(load(keys::highscoreBubble), 100 + 256 + 1024);
    expectBoardAtRest();
}

TEST_F(BubbleScreen, UndoTakesBackTheLastFinishedMoveOnce) {
    const Cells start = sketchBubbles({"44444", ".....", ".....", "....4"});
    openOn(start);
    const int ads = player.countJavaCalls("showAdsFull()");
    move({4, 3}, {2, 1});
    // The turn is still running, so this Undo must do nothing; the board differs from the start
    // once it has settled.
    pressHidden(GUIBubble::Button::Undo);
    settle();
    ASSERT_NE(cells(), start);
    player.wait(2);

    tap({2, 1});
    pressHidden(GUIBubble::Button::Undo);
    // The second press finds nothing to take back: the board stays as it is and no second ad is
    // shown.
    pressHidden(GUIBubble::Button::Undo);
    EXPECT_THAT(watchTexts("Score"), AllOf(Contains("Score: 130"), Contains("Score: 100")));
    EXPECT_EQ(cells(), start);
    EXPECT_FALSE(screen().getRules().getSelected());
    // The score goes back, but the best that was reached stays.
    EXPECT_TRUE(player.showsText("Best: 160"));
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), ads + 1);
    expectBoardAtRest();

    // This move merges nothing and so uses up the next bubbles. Undo has to return them along with
    // the board.
    move({4, 3}, {4, 8});
    settle();
    pressHidden(GUIBubble::Button::Undo);
    EXPECT_EQ(cells(), start);
    EXPECT_THAT(screen().getRules().getBoard().getNextValues(), ElementsAre(1, 2, 4, 8));
}

TEST_F(BubbleScreen, ARefusedMoveKeepsTheSelection) {
    openOn(sketchBubbles({"12.4.", ".2.44"}));
    move({0, 0}, {4, 0});
    player.step(3);
    EXPECT_TRUE(player.showsText("Can not move because it's surrounded by other bubbles"));
    // The screen shakes after a refusal, and must stand straight again at the end.
    EXPECT_NE(screen().getRotation(), 0);
    // One touch is enough to move, as the bubble is still selected.
    tap({2, 0});
    settle();
    EXPECT_EQ(view().bubbleAt({2, 0}).getNumber(), 1);
    EXPECT_NEAR(screen().getRotation(), 0, 1e-4);
}

TEST_F(BubbleScreen, LeavingAtAnyMomentOfATurnKeepsAllOfIt) {
    // Twelve moments, nine frames apart, cover the walk, the merges and the counting. For odd
    // frame numbers the program is restarted too, so the game must come back from the store as
    // well as from memory.
    for (int frames = 0; frames < 100; frames += 9) {
        SCOPED_TRACE(frames);
        openOn(sketchBubbles({"bbb.1", ".d...", "dd...", "....b"}));
        move({4, 3}, {2, 1});
        player.step(frames);
        player.pressBack();
        EXPECT_EQ(load(keys::saveRandBubble), "124800");
        // 100 at the start, 128 and 512 for the two merges and 2048 for the cash-in.
        EXPECT_EQ(load(keys::highscoreBubble), 2788);
        if (frames % 2 == 1)
            player.restart();
        open();
        player.wait(2);
        EXPECT_EQ(cells(), sketchBubbles({"....1"}));
        // The complete list, so a figure left over from the animation would be noticed.
        EXPECT_THAT(player.getTexts(), UnorderedElementsAre("1", "Score: 2788", "Best: 2788", "1", "2", "4", "8"));
        expectBoardAtRest();
        move({4, 0}, {0, 8});
        settle();
        // The bubble that was moved and the four new ones take five of the 45 cells.
        EXPECT_THAT(cells(), Contains(0).Times(40));
    }
}

// The stored keys of this game, which TurnWatch follows to see whether a turn is written as a
// whole.
const std::vector<std::string> kBubbleKeys{"isPlayingBubble", "scoreBubble",     "dataBubble",
                                           "saveRandBubble",  "highscoreBubble", "showHelpBubble"};

TEST_F(BubbleScreen, EveryMoveReachesTheFileWholeAndAKillAfterItResumesIt) {
    const struct {
        const char* turn;
        Cells board;
        PointGame from, to;
        /// Frames into the turn at which the program goes to the background and back, if it does.
        std::optional<int> background;
    } cases[]{
        {"a merge", sketchBubbles({"44444", ".....", ".....", "....4"}), {4, 3}, {2, 1}, {}},
        {"a chain and a cash-in", sketchBubbles({"bbb.1", ".d...", "dd...", "....b"}), {4, 3}, {2, 1}, {}},
        {"a chain left for the background", sketchBubbles({"bbb.1", ".d...", "dd...", "....b"}), {4, 3}, {2, 1}, 20},
        {"new bubbles", sketchBubbles({"1"}), {0, 0}, {4, 8}, {}},
        {"the last move", crowdBubbles({"2228."}), {3, 0}, {4, 0}, {}},
    };
    // The merge and the chain bring no new bubbles, the single bubble brings four, and on the
    // crowded board the next 1 fills the last cell and ends the game.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        openOn(c.board);
        TurnWatch watch(kBubbleKeys);
        watch.begin();
        move(c.from, c.to);
        if (c.background) {
            player.step(*c.background);
            player.enterBackground();
            player.enterForeground();
        }
        waitForTurnEnd();
        ASSERT_NO_FATAL_FAILURE(watch.expectWholeTurn(c.turn));
        EXPECT_EQ(load(keys::highscoreBubble), std::max(100, screen().getRules().getScore()));

        // All of this is read before the relaunch, which replaces the game by what the last write
        // holds.
        const bool over = screen().getRules().isOver();
        const Cells board = cells();
        const std::vector<int> next = screen().getRules().getBoard().getNextValues();
        const int score = screen().getRules().getScore();
        relaunchAfterKill(player, watch.lastWrite());
        open();
        if (over) {
            // A finished game must not come back; a new one starts with six bubbles.
            EXPECT_THAT(cells(), Contains(0).Times(39));
            EXPECT_EQ(screen().getRules().getScore(), 0);
        } else {
            EXPECT_EQ(cells(), board);
            EXPECT_EQ(screen().getRules().getBoard().getNextValues(), next);
            EXPECT_EQ(screen().getRules().getScore(), score);
        }
    }
}

TEST_F(BubbleScreen, TheTutorialsEndDropsItsBoardInTheWriteThatEndsIt) {
    // A tutorial left after a move is stored as a game in play.
    open();
    confirm("Let's try tutorial!");
    move({0, 4}, {2, 3});
    player.pressBack();
    ASSERT_TRUE(load(keys::isPlayingBubble));

    open();
    confirm("Let's try tutorial!");
    TurnWatch watch(kBubbleKeys);
    // The watch begins before the moves, so that every write of the tutorial is examined.
    watch.begin();
    for (int move = 0; move < 20 && !player.isOnTop<GUIDialog>(); ++move)
        findTour("bubble").makeMove(player);
    ASSERT_TRUE(player.waitForScreen<GUIDialog>(1));
    ASSERT_TRUE(player.showsText("Are you ready to start?"));
    // With both keys set like this, a kill would leave the board of the tutorial as the first real
    // game.
    EXPECT_THAT(watch.getWrites(),
                Each(Not(AllOf(Contains(Pair("showHelpBubble", "false")), Contains(Pair("isPlayingBubble", "true"))))));

    relaunchAfterKill(player, watch.lastWrite());
    open();
    EXPECT_FALSE(player.isOnTop<GUIDialog>());
    EXPECT_THAT(cells(), Contains(0).Times(39));
    EXPECT_EQ(screen().getRules().getBoard().getLevel(), BoardDataBubble::Level::Normal);
}

TEST_F(BubbleScreen, AGameLeftOnItsLastMoveEndsWhenItIsResumed) {
    openOn(crowdBubbles({"2228."}));
    // The move fills the board, and the screen is left before the turn has played out and the
    // result could appear.
    move({3, 0}, {4, 0});
    player.pressBack();
    open();
    EXPECT_TRUE(player.isOnTop<GUIResult>());
    EXPECT_FALSE(load(keys::isPlayingBubble));
}

TEST_F(BubbleScreen, AGameIsPlayedToItsEndAndAnotherFollows) {
    openOn(sketchBubbles({"1"}));
    // This flag is set by the test alone and must come through a whole game and its result
    // unchanged.
    game->isPlayingTime = true;
    const int nodes = player.countNodes();
    int mostDrawCalls = 0;
    player.afterFrame = [&] { mostDrawCalls = std::max(mostDrawCalls, player.countDrawCalls()); };
    for (int moves = 0; moves < 2000 && !player.isOnTop<GUIResult>(); ++moves) {
        // A bound on the nodes at every move shows that bubbles and effects are cleared away and
        // do not pile up over a long game.
        ASSERT_LT(player.countNodes(), nodes + 60);
        findTour("bubble").makeMove(player);
    }
    ASSERT_TRUE(player.isOnTop<GUIResult>());
    // The counting stops here, so that drawing the result and the next game does not enter the
    // measure.
    player.afterFrame = {};
    EXPECT_LE(mostDrawCalls, 150);
    EXPECT_THAT(cells(), Each(Gt(0)));
    expectBoardAtRest();
    EXPECT_FALSE(load(keys::isPlayingBubble));
    EXPECT_EQ(load(keys::highscoreBubble), screen().getRules().getScore());
    EXPECT_TRUE(game->isPlayingTime);

    // From the result screen the tour goes on to a new game.
    findTour("bubble").play(player);
    ASSERT_TRUE(player.waitForScreen<GUIBubble>());
    EXPECT_THAT(cells(), Contains(0).Times(39));
    EXPECT_TRUE(player.showsText("Score: 0"));
}

} // namespace
