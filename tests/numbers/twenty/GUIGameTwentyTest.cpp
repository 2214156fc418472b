/*
 * Drives the Twenty minigame through its real screen with touches, waiting time and back presses.
 * A test usually stores a game drawn as a text sketch, opens it, drags tiles and compares the new
 * sketch, score, pictures and Java calls. Sketch rows run from the top to the floor, parted by
 * slashes; a dot is an empty cell, and letters go on after 9, so a is 10. Many boards hold a spare
 * pair such as 88, because a merge that leaves no pair calls a new row, which would upset the
 * expected sketch.
 */
#include "numbers/twenty/GUIGameTwenty.h"

#include "core/GameClient.h"
#include "core/Keys.h"
#include "engine/text/Label.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "support/TwentySketch.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace kavrin {
namespace {

using TwentyButton = GUIGameTwenty::Button;

// Eight rows, as many as the board takes: the right column reaches the top, so the next row finds
// no room. The two 6s on the floor are still a possible merge.
const std::string kFullBoard = "......1/......2/......3/......4/......5/......6/......7/66....8";

class GUIGameTwentyTest : public testing::Test {
protected:
    static const TwentyRules& rules() { return gui<GUIGameTwenty>().getRules(); }
    static std::string board() { return sketchOf(rules().getStack()); }
    /// Counts rows from the floor.
    static Vec2 at(int column, int height) {
        // Stack rows count downwards from 0, and getCurrentRow() is the index of the floor row.
        // With two rows it is 1, so height 0 is row 1 and height 1 is row 0. The point holds for
        // the stack as it is at the call, so it has to be asked for again after rows have come or
        // gone.
        return rules().getStack().centreOf({column, rules().getStack().getCurrentRow() - height});
    }

    void open() { playMiniGame(player, MiniGame::Twenty); }
    void resume(std::string_view sketch, int maxNumber = 9, int score = 0) {
        // Without this flag the tutorial would run in place of the stored game.
        store(keys::firstTimeTwenty, false);
        sketchTwenty(sketch, maxNumber, score).write();
        open();
    }
    // A failed ASSERT ends this helper but not the test that called it.
    void leaveAndReturn() {
        player.pressBack();
        ASSERT_TRUE(player.isOnTop<GUIMinigames>());
        open();
    }

    /// The tiles on screen are those of the game, each in its cell and at its full size.
    void expectTilesInPlace() const {
        // Goes from the game to the screen: for an occupied cell there must be a picture of its
        // value whose box is centred on the cell and as wide as a ball, to a tenth of a unit. A
        // tile that is still falling or still growing therefore fails, and tests wait before they
        // call this.
        const TwentyStack& stack = rules().getStack();
        for (const PointGame cell : stack.getOccupiedCells()) {
            const auto tiles = player.findPictures("480_800/" + std::to_string(stack.valueAt(cell)) + ".png");
            EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                                    [&](const Node* tile) {
                                        const Rect box =
                                            tile->getWorldTransform().apply(Rect::of(tile->getContentSize()));
                                        return (box.centre() - stack.centreOf(cell)).length() < 0.1f &&
                                               std::abs(box.width - stack.getGeometry().WIDTH_BALL) < 0.1f;
                                    }))
                << cell.x << ", " << cell.y;
        }
    }

    Player player;
};

TEST_F(GUIGameTwentyTest, TutorialPlaysOnceIgnoresTouchesAndLeadsToAGame) {
    open();
    EXPECT_TRUE(player.showsText("Pick up tile, drop it on to tile with the same value"));
    // The tutorial is moving the tiles itself, so this drag of the 1 must leave the sketch as it
    // was.
    player.drag(at(0, 0), at(3, 0));
    EXPECT_EQ(board(), ".....13/.....42/1....56");

    ASSERT_TRUE(player.waitForScreen<GUIDialog>(9));
    EXPECT_EQ(board(), "......3//3...456");
    player.wait(15);
    player.tapButton(GUIDialog::Button::Ok);
    player.wait(9);
    // Two rows of seven tiles, as a new game deals them.
    EXPECT_EQ(rules().getStack().getOccupiedCells().size(), 14u);
    EXPECT_FALSE(player.showsText("Move another tile out of the way to make a match"));

    player.restart();
    open();
    EXPECT_EQ(rules().getPhase(), TwentyPhase::Playing);
}

/// The visible label under the node that shows the text.
const engine::Label* findLabel(const Node& node, std::string_view text) {
    // Searches depth first. Visibility is checked on a child before going down, so a hidden node
    // hides its whole branch; the node of the outermost call is not checked.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->getText() == text)
        return label;
    for (const Ref<Node>& child : node.getChildren())
        if (const engine::Label* found = child->isVisible() ? findLabel(*child, text) : nullptr)
            return found;
    return nullptr;
}

/// Where a node is drawn on the stage.
Rect boxOnStage(const Node& node) {
    // Stage coordinates make boxes comparable that belong to different parents.
    return node.getWorldTransform().apply(Rect::of(node.getContentSize()));
}

bool encloses(const Rect& outer, const Rect& inner) {
    // The intersection equals the inner box just when no side of it sticks out of the outer one.
    return outer.intersected(inner) == inner;
}

std::string edgesOf(const Rect& box) {
    return fmt::format("({}, {}) to ({}, {})", box.x, box.y, box.right(), box.top());
}

TEST(TwentyTutorial, ItsHintsStandAtTheirSpotUnlessTheyWouldCoverATile) {
    // In the windows 800 high the hint is centred at 0.6 of the view's height. In the one 1040
    // high it has to move into the empty rows above the tiles.
    const struct {
        Size window;
        bool atSpot;
    } shapes[] = {{{480, 800}, true}, {{480, 1040}, false}, {{600, 800}, true}};
    const std::string_view hints[] = {"Pick up tile, drop it on to tile with the same value",
                                      "Move another tile out of the way to make a match"};
    for (const auto& [window, atSpot] : shapes) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Player player({.window = window});
        playMiniGame(player, MiniGame::Twenty);
        const GUIGameTwenty& screen = gui<GUIGameTwenty>();
        const TwentyStack& stack = screen.getRules().getStack();
        const Transform toStage = screen.getWorldTransform();
        const Rect view = toStage.apply(Rect::of(screen.getContentSize()));
        const float barBottom = boxOnStage(*player.findPictures("timerGlass.png").front()).y;
        const Rect board = toStage.apply(stack.getGeometry().getBoard());
        const float tilesTop = toStage.apply(stack.boxOf({0, 0})).top();
        // The strip between the top of row 0 and the top of the board, taken before the first move
        // is shown.
        const Rect emptyRows{board.x, tilesTop, board.width, board.top() - tilesTop};

        std::set<std::string_view> shown;
        int framesOfMoves = 0;
        for (int frame = 0; !player.isOnTop<GUIDialog>(); ++frame) {
            // Ends the loop if the closing dialog does not come.
            ASSERT_LT(frame, 600);
            player.step();
            const auto hint = std::find_if(std::begin(hints), std::end(hints),
                                           [&](std::string_view text) { return findLabel(screen, text); });
            if (hint == std::end(hints))
                continue;
            shown.insert(*hint);
            const Rect box = boxOnStage(*findLabel(screen, *hint));
            SCOPED_TRACE(testing::Message() << *hint << " at frame " << frame << ", " << edgesOf(box));
            if (atSpot) {
                EXPECT_NEAR(box.centre().x, view.x + 0.5f * view.width, 0.01f);
                EXPECT_NEAR(box.centre().y, view.y + 0.6f * view.height, 0.01f);
            } else {
                EXPECT_TRUE(encloses(emptyRows, box)) << "the empty rows: " << edgesOf(emptyRows);
            }
            EXPECT_TRUE(encloses(view, box));
            // Heights grow upwards, so the hint has to stay below the timer.
            EXPECT_LE(box.top(), barBottom);

            // Collects what the hint must not cover: the hand that shows the moves, and the tiles,
            // whose values in the tutorial run from 1 to 6. Tiles on the move count as well, since
            // their boxes are taken in each judged frame.
            std::vector<Node*> covered = player.findPictures("iconHand.png");
            framesOfMoves += covered.empty() ? 0 : 1;
            for (int value = 1; value <= 6; ++value)
                for (Node* tile : player.findPictures("480_800/" + std::to_string(value) + ".png"))
                    covered.push_back(tile);
            for (const Node* picture : covered)
                EXPECT_TRUE(box.intersected(boxOnStage(*picture)).isEmpty())
                    << "over " << edgesOf(boxOnStage(*picture));
            // One frame of faults tells enough.
            if (testing::Test::HasFailure())
                return;
        }
        // Frames without a hint are skipped above. These two checks make sure that both hints were
        // judged, and that the hand was there in at least one such frame.
        EXPECT_EQ(shown.size(), std::size(hints));
        EXPECT_GT(framesOfMoves, 0);
    }
}

TEST_F(GUIGameTwentyTest, BackInTheTutorialKeepsItsBoardAsTheGame) {
    open();
    ASSERT_TRUE(player.waitUntil([&] { return player.showsPicture("iconHand.png"); }));
    leaveAndReturn();
    player.wait(8);
    EXPECT_TRUE(player.isOnTop<GUIGameTwenty>());
    EXPECT_FALSE(player.showsPicture("iconHand.png"));
    // The first move shown is part of the kept board: the 1 is gone from the top of column 5, and
    // the 1 in column 0 has become a 2.
    EXPECT_EQ(board(), "......3/.....42/2....56");
}

TEST_F(GUIGameTwentyTest, MergesScoreBeatTheBestOnceAndOutlastARestart) {
    // A merge earns twice the number on either tile. The 5s give 10, and 1010 already beats 1005.
    // The 8s in column 6 add 16, which makes 1026 and a highest number of 9.
    store(keys::highscoreSumTwenty, 1005);
    resume("55.66.8/1212128", 8, 1000);
    player.drag(at(0, 1), at(1, 1));
    EXPECT_TRUE(player.showsPicture("iconNewBest.png"));
    player.wait(1);
    EXPECT_TRUE(player.showsText("1.026"));
    EXPECT_EQ(player.countSounds("Win"), 1);
    EXPECT_EQ(player.countSounds("upNumber"), 1);
    EXPECT_EQ(board(), ".6.66/1212129");
    expectTilesInPlace();

    player.restart();
    open();
    EXPECT_EQ(board(), ".6.66/1212129");
    EXPECT_EQ(game->highscoreSumTwenty, 1026);
    EXPECT_EQ(load(keys::highscoreTwenty), 9);
    // The 6s raise a score that is the best already, so the restarted game does not celebrate
    // again.
    player.drag(at(3, 1), at(4, 1));
    EXPECT_FALSE(player.showsPicture("iconNewBest.png"));
}

TEST_F(GUIGameTwentyTest, DragGoesRoundWallsAndCornersButNotThrough) {
    resume(".2/13.1.88");
    // Both direct ways are closed: the 3 stands on the floor in between, and the 2 on top of it
    // blocks the way to height 1.
    player.drag(at(0, 0), at(3, 0));
    player.drag(at(0, 0), at(2, 1));
    EXPECT_EQ(board(), ".2/13.1.88");

    // Height 2 is free, so the 1 can go up, across and down onto the 1 in column 3, where the two
    // make a 2.
    player.press(at(0, 0));
    for (const Vec2 point : {at(0, 2), at(3, 2), at(3, 0)})
        player.move(point);
    player.release();
    EXPECT_EQ(board(), ".2/.3.2.88");
}

TEST_F(GUIGameTwentyTest, BackLosesNoTileThatIsHeldOrFalling) {
    resume("1/2/3....88");
    player.press(at(0, 0));
    player.move(at(2, 0));
    // The 3 is in the hand, and the 1 and 2 that stood on it have lost their support. All three
    // must come back in their landing places.
    player.pressBack();
    player.release();
    open();
    player.wait(1);
    EXPECT_EQ(board(), "1/2.3..88");
    expectTilesInPlace();
}

TEST_F(GUIGameTwentyTest, ThresholdPanelWaitsForOkAndEverySecondOneShowsAnAd) {
    // The reward is the square of the new number on top of the merge: 18 + 100 = 118 for 10, and
    // 24 + 169 = 193 for 13. Reaching 10 clears the 1s, reaching 13 the 1s and 2s. Both cases use
    // the same player, so the second panel is the one with the ad and their order matters.
    const struct {
        const char* before;
        int maxNumber;
        const char* after;
        int score, ads;
    } cases[] = {{"99.1244", 9, ".a..244", 118, 0}, {"cc.1244", 12, ".d...44", 193, 1}};
    for (const auto& test : cases) {
        resume(test.before, test.maxNumber);
        player.drag(at(0, 0), at(1, 0));
        player.wait(12);
        EXPECT_EQ(player.countJavaCalls("showAdsFull()"), test.ads);
        player.tapButton(TwentyButton::Ok);
        player.wait(2);
        EXPECT_EQ(board(), test.after);
        EXPECT_TRUE(player.showsText(std::to_string(test.score)));
        EXPECT_FALSE(player.showsPicture("iconX.png"));
        player.tapButton(TwentyButton::Back);
    }
}

TEST_F(GUIGameTwentyTest, BackAtAnyMomentOfThePanelKeepsItsRewardAndLeavesNoTrace) {
    for (const float seconds : {0.0f, 1.0f, 2.0f, 3.5f}) {
        resume("99.1244");
        player.drag(at(0, 0), at(1, 0));
        player.wait(std::min(seconds, 2.0f));
        // Up to 2 seconds, the game is left with the panel unanswered. For 3.5, OK is pressed
        // after 2 seconds and the game left 1.5 seconds later.
        if (seconds > 2) {
            player.tapButton(TwentyButton::Ok);
            player.wait(seconds - 2);
        }
        leaveAndReturn();
        player.wait(4);
        EXPECT_EQ(board(), ".a..244") << seconds;
        EXPECT_EQ(rules().getScore(), 118);
        EXPECT_FALSE(gui<GUIGameTwenty>().getButton(TwentyButton::Ok)->isTouchable());
        expectTilesInPlace();
        // Goes back to the menu, from where the next resume() opens the game.
        player.pressBack();
    }
}

TEST_F(GUIGameTwentyTest, FullBoardEndsInTheResultDialogWhoseButtonStartsAfresh) {
    resume(kFullBoard, 9, 40);
    ASSERT_TRUE(player.waitForScreen<GUIResult>(12.5f));
    EXPECT_EQ(player.countJavaCalls("sendEvent(max_number, 9)"), 1);
    // The save is gone as soon as the game is over, before the dialog is answered.
    EXPECT_FALSE(TwentySave::read());

    player.wait(2);
    player.tapButton(GUIResult::Button::NewGame);
    player.wait(2);
    EXPECT_EQ(rules().getScore(), 0);
    EXPECT_EQ(rules().getStack().getCurrentRow(), 1);
    expectTilesInPlace();
}

TEST_F(GUIGameTwentyTest, RestoredBoardWarnsWhileItIsFull) {
    resume(kFullBoard);
    const Node& picture = *player.findPictures("twentyBoard.png").front();
    player.wait(0.5f);
    EXPECT_GT(picture.getColor().r, 90);
    // Height 7 is the eighth row. The 1 drops from there into the empty column 3, which frees the
    // row, and the red is back at 30 without any wait.
    player.drag(at(6, 7), at(3, 7));
    EXPECT_EQ(picture.getColor().r, 30);
}

TEST_F(GUIGameTwentyTest, GameThatEndsOnAThresholdShowsNoPanelStaysOverAndKeepsItsMaximum) {
    // The 9s make a 10 and leave no pair, so a row is called that has no room. The end takes the
    // place of the panel, but the 10 still counts as the highest number.
    resume("......1/......2/......3/......4/......5/......6/......7/99....8");
    player.drag(at(0, 0), at(1, 0));
    ASSERT_TRUE(player.waitForScreen<GUIResult>(2.5f));
    EXPECT_FALSE(player.showsPicture("iconX.png"));
    EXPECT_EQ(rules().getPhase(), TwentyPhase::GameOver);
    EXPECT_FALSE(TwentySave::read());
    EXPECT_EQ(load(keys::highscoreTwenty), 10);
}

TEST_F(GUIGameTwentyTest, BackDuringTheEndStoresNoGame) {
    for (const float seconds : {0.5f, 1.5f}) {
        resume(kFullBoard, 9, 40);
        ASSERT_TRUE(player.waitUntil([] { return rules().getPhase() == TwentyPhase::GameOver; }));
        player.wait(seconds);
        leaveAndReturn();
        // Time enough for the dialog of the game that was left, which must not open over the new
        // one.
        player.wait(3);
        EXPECT_TRUE(player.isOnTop<GUIGameTwenty>());
        EXPECT_EQ(rules().getScore(), 0);
        expectTilesInPlace();
        player.pressBack();
    }
}

TEST_F(GUIGameTwentyTest, OnlyALongVisitEndsInAnAd) {
    open();
    player.pressBack();
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 0);

    resume("99.1244");
    player.drag(at(0, 0), at(1, 0));
    // The panel stays open all this time, and being the first it brings no ad. The one counted
    // below comes from leaving.
    player.wait(121);
    player.pressBack();
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);
}

} // namespace
} // namespace kavrin
