/*
 * Plays the drop game through its screens and compares the tiles on show with the rules, the score
 * and the stored keys. A test seeds the store through launch, drops numbers by tapping columns and
 * reads the board once it is ready. The helpers look up the GUIMerge screen on each call, so they
 * follow the player through relaunches.
 */
#include "core/IntList.h"
#include "core/Keys.h"
#include "numbers/NumberGameTest.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/tiles/ObjectNumber.h"
#include "ui/GUIResult.h"

namespace kavrin {
namespace {

class DropGame : public NumberGameTest {
protected:
    DropGame() : NumberGameTest("drop") {}

    static std::string textOf(std::vector<int> cells) {
        cells.resize(DropRules::kCellCount);
        return joinInts(cells);
    }

    /// Resumes a game of 100 points, whose first number is a 1. Cells are given from the bottom row up.
    void resume(const std::vector<int>& cells) {
        launch([text = textOf(cells)] {
            store(keys::isTutorial, false);
            store(keys::saveScoreMerge, 100);
            store(keys::dataMerge, text);
        });
    }

    void resumeWithFirstColumnFull() {
        std::vector<int> cells(DropRules::kCellCount);
        // 6 and 7 alternate so that no two neighbours in the column are equal and nothing in it
        // can merge.
        for (int row = 0; row < DropRules::kRows; ++row)
            cells[DropRules::indexOf({0, row})] = 6 + row % 2;
        resume(cells);
    }

    void dropInto(int column) {
        tap(board(), {column, 3});
        // The chain has to play out before a caller compares tiles, because shownBoard counts only
        // those resting at full size.
        ASSERT_TRUE(player->waitUntil([] { return board().isReady(); }, 5));
    }

    static const GroupCenter& board() { return gui<GUIMerge>().getBoard(); }
    static int score() { return gui<GUIMerge>().getScore(); }

    // Reads the drawn tiles and not the rules: a cell gives 0 while its tile is still moving or
    // scaled, and -1 when several tiles rest on it.
    static std::string shownBoard() {
        std::vector<int> cells(DropRules::kCellCount);
        for (int index = 0; index < DropRules::kCellCount; ++index)
            cells[index] = numberShownAt(board(), DropRules::cellAt(index));
        return joinInts(cells);
    }
};

TEST_F(DropGame, TheTutorialWaitsForItsTwoDropsAndIsPlayedOnce) {
    launch();
    EXPECT_EQ(player->countJavaCalls("sendEvent(show_minigame, 3)"), 1);
    const std::string preset = textOf({3, 0, 1, 4, 5, 4, 0, 0, 3, 4, 5, 0, 0, 0, 1});
    // The first drop belongs in column 2, so this tap must change nothing, however long the wait.
    dropInto(1);
    player->wait(10);
    EXPECT_EQ(shownBoard(), preset);
    EXPECT_TRUE(player->showsPicture("iconHand.png"));

    dropInto(2);
    EXPECT_EQ(score(), 1);
    // Column 2 is now the wrong one and is ignored. In column 1 a 2 eats the 2 beside it and then
    // the 3 on its left; column 0 falls, and its 4 eats the grown 4 and then the 5 above. That
    // adds 2 + 3 + 4 + 5 to the 1 point from before.
    dropInto(2);
    dropInto(1);
    const std::string after = textOf({6, 0, 0, 4, 5, 0, 0, 0, 3, 4, 0, 0, 0, 0, 1});
    EXPECT_EQ(shownBoard(), after);
    EXPECT_EQ(score(), 1 + 2 + 3 + 4 + 5);
    EXPECT_EQ(player->countSounds("drop1"), 2);
    EXPECT_EQ(player->countSounds("drop4"), 1);

    relaunch();
    EXPECT_EQ(shownBoard(), after);
    EXPECT_EQ(score(), 15);
    EXPECT_EQ(load(keys::highscoreMerge), 15);
    EXPECT_FALSE(player->showsPicture("iconHand.png"));
}

TEST_F(DropGame, LeavingTheTutorialBeforeAScoreLeadsToAnEmptyBoard) {
    launch();
    leaveAndReturn();
    EXPECT_EQ(shownBoard(), textOf({}));
    EXPECT_FALSE(player->showsPicture("iconHand.png"));
}

TEST_F(DropGame, AnUntouchedNumberSinksUntilItLands) {
    resume({0, 0, 1});
    // The number starts over column 2, where a 1 lies. Nothing is tapped, so only the slow fall
    // can bring the merge and its one point.
    ASSERT_TRUE(player->waitUntil([] { return score() == 101; }, 8));
    player->wait(1);
    EXPECT_EQ(shownBoard(), textOf({0, 0, 2}));
}

TEST_F(DropGame, ANumberMovedOntoAHigherStackLandsOnItsTop) {
    resume({6, 0, 0, 0, 0, 7, 0, 0, 0, 0, 6});
    // The number must first sink below the centre of row 1. Column 0 is three tiles high, so
    // keeping that height while moving over would put it inside the stack instead of on row 3.
    ASSERT_TRUE(player->waitUntil([] { return board().getCurrent().getPositionY() < board().centreOf({2, 1}).y; }));
    player->press(board().toWorld(board().centreOf({0, 0})));
    player->step(2);
    EXPECT_EQ(numberShownAt(board(), {0, 3}), 1);
}

TEST_F(DropGame, AFullColumnEndsTheGameAndNewGameStartsAfresh) {
    resumeWithFirstColumnFull();
    tap(board(), {0, 3});
    EXPECT_EQ(player->countJavaCalls("sendEvent(max_drop_7, 1)"), 1);
    // The saved score is cleared by the tap that ends the game, before the result screen opens.
    // The 100 points live on as the best score, which this test never stored itself.
    EXPECT_EQ(load(keys::saveScoreMerge), 0);
    player->wait(1.1f);
    EXPECT_EQ(player->findPictures("tileChip.png").size(), 30U);
    ASSERT_TRUE(player->waitForScreen<GUIResult>(1));

    tour.play(*player);
    player->wait(1);
    EXPECT_EQ(shownBoard(), textOf({}));
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(load(keys::highscoreMerge), 100);
    EXPECT_TRUE(board().isReady());
}

TEST_F(DropGame, BackDuringTheEndCarriesNothingIntoTheNextGame) {
    resumeWithFirstColumnFull();
    tap(board(), {0, 3});
    player->wait(1.2f);
    leaveAndReturn();
    // An undisturbed end opens its result screen within 2.1 seconds of the tap. This wait goes
    // past 3.2, so a step left over from the old game would show.
    player->wait(2);
    EXPECT_TRUE(player->isOnTop<GUIMerge>());
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(shownBoard(), textOf({}));
    EXPECT_FALSE(player->showsPicture("tileChip.png"));
}

TEST_F(DropGame, BackAtAnyMomentOfAChainSavesItPlayedOut) {
    // The dropped 1 eats a 1, the grown 2 eats a 2, and the 3 merges with the 3 that falls from
    // column 0: 1 + 2 + 3 points, so 106.
    resume({1, 0, 2, 0, 0, 3, 0, 7});
    dropInto(1);
    const std::string playedOut = board().getRules().toText();
    const int playedOutScore = score();
    ASSERT_GT(playedOutScore, 100);

    for (int frames = 0; frames < 50; frames += 7) {
        SCOPED_TRACE(frames);
        // Without the reset, resume would build the new Player while the old one still exists.
        player.reset();
        resume({1, 0, 2, 0, 0, 3, 0, 7});
        tap(board(), {1, 3});
        player->step(frames);
        player->pressBack();
        EXPECT_EQ(board().getRules().toText(), playedOut);
        EXPECT_EQ(score(), playedOutScore);
        tour.open(*player);
        EXPECT_EQ(shownBoard(), playedOut);
        EXPECT_EQ(score(), playedOutScore);
        EXPECT_TRUE(board().isReady());
    }
}

TEST_F(DropGame, ASaveCutShortIsNoSave) {
    launch([] {
        store(keys::isTutorial, false);
        store(keys::saveScoreMerge, 100);
        // Three numbers do not fill a board, so the whole save is dropped, its score included.
        store(keys::dataMerge, "1,2,3");
    });
    EXPECT_EQ(shownBoard(), textOf({}));
    EXPECT_EQ(score(), 0);
}

TEST_F(DropGame, ANewHighestNumberHoldsTheFallUntilOk) {
    // The 1 dropped in column 3 eats the 1 in column 2. The 9 above it falls beside the other 9,
    // and they merge into a 10, the new highest.
    resume({0, 9, 1, 0, 0, 0, 0, 9});
    dropInto(3);
    const float height = board().getCurrent().getPositionY();
    player->wait(5);
    EXPECT_EQ(board().getCurrent().getPositionY(), height);
    EXPECT_EQ(player->findPictures("level1.png").size(), 2U);
    EXPECT_EQ(countAds(), 1);

    player->tapPicture("btnOk.png");
    player->wait(0.6f);
    EXPECT_FALSE(player->showsPicture("btnOk.png"));
    EXPECT_LT(board().getCurrent().getPositionY(), height);
}

TEST_F(DropGame, TheEntranceSurvivesBack) {
    launch();
    expectEntranceSurvivesBack(MiniGame::Drop);
}

TEST_F(DropGame, LongPlayStaysLight) {
    // The first move is celebrated, which fills the pools of confetti and sparks.
    resume({0, 9, 1, 0, 0, 0, 0, 9});
    expectLongPlayStaysLight();
}

} // namespace
} // namespace kavrin
