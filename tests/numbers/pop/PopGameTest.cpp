/*
 * Plays the number-popping minigame through its screen. A test stores a saved position, launches
 * the game on it, taps cells or buttons and compares score, bombs, sounds, Java calls and pictures
 * with what that position must give. The fixture turns a PopSave into stored keys, and resume()
 * starts a new player on them. A tap begins a turn that runs on over later frames, so a test
 * either waits it out with play(), or taps and steps by itself to catch the game halfway.
 */
#include "core/BuildSettings.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "engine/widgets/Button.h"
#include "numbers/NumberGameTest.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/pop/GUIPop.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"

namespace kavrin {
namespace {

constexpr std::string_view kNoMoveText = "No Move, you need to use bomb to destroy block";

// With the default values no two neighbours are equal, so resume({}) starts a game that has one
// bomb but no move.
struct PopSave {
    /// From the bottom left corner on. The rest of the first square is a chequer of numbers that are never drawn.
    std::vector<std::vector<int>> rows{};
    int maxNum = 4;
    int bombs = 1;
    int best = 500;
};

class PopGame : public NumberGameTest {
protected:
    PopGame() : NumberGameTest("pop") {}

    // Cells that are not given get 20 + (x + 2 * y) % 5. A step to the right changes this by 1 and
    // a step up by 2, modulo 5, so neighbours differ and the filler cannot pop: the bottom row
    // reads 20 21 22 23 24 and the next one 22 23 24 20 21. Cells outside the 5 x 5 square stay 0.
    static void write(const PopSave& save) {
        std::vector<int> cells(BoardDataPop::kCellCount);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                cells[BoardDataPop::indexOf({x, y})] =
                    y < std::ssize(save.rows) && x < std::ssize(save.rows[y]) ? save.rows[y][x] : 20 + (x + 2 * y) % 5;
        store(keys::dataPop, joinInts(cells));
        // The scores expected below start from this 100, so 108 means that 8 points were earned.
        store(keys::saveScorePop, 100);
        store(keys::maxNum, save.maxNum);
        store(keys::numBomb, save.bombs);
        store(keys::highscorePop, save.best);
    }

    // The old player is destroyed before the new launch, which lets a test call this several
    // times.
    void resume(const PopSave& save) {
        player.reset();
        launch([&] { write(save); });
    }

    // The second of waiting lets the turn finish. A test that needs the turn unfinished calls
    // tap() directly.
    void play(PointGame cell) {
        tap(board(), cell);
        player->wait(1);
    }

    /// Taps the OK of a celebration before it has faded in.
    void tapHiddenOk() {
        // The border leads to the button: its parent is the big tile, and OK is a sibling of that
        // tile. The tap goes to the button's position because nothing of it shows yet. If no
        // sibling is a button, no tap is sent.
        const Node& bigTile = *player->findPictures("border.png").at(0)->getParent();
        for (const Ref<Node>& part : bigTile.getParent()->getChildren())
            if (dynamic_cast<const engine::Button*>(part.get()))
                return player->tap(part->getWorldPosition());
    }

    static const BoardPop& board() { return gui<GUIPop>().getBoard(); }
    static int score() { return gui<GUIPop>().getScore(); }
    static int bombs() { return gui<GUIPop>().getNumBomb(); }

    // Compares the data with the pictures, so a cell left empty by a refill fails here, and so
    // does one still drawn with an old number.
    static void expectEveryCellShown() {
        const BoardDataPop& data = board().getData();
        for (const PointGame cell : data.usedCells()) {
            EXPECT_GT(data.at(cell), 0);
            EXPECT_EQ(numberShownAt(board(), cell), data.at(cell)) << cell.x << ", " << cell.y;
        }
    }
};

TEST_F(PopGame, AGroupWalksIntoTheTappedCellAndTheGameSurvivesARestart) {
    resume({{{2, 2, 2, 1, 1}, {2, 2}}});
    EXPECT_EQ(player->countJavaCalls("sendEvent(show_minigame, 4)"), 1);
    const std::string before = tour.describe();
    // This cell holds 22, with 21 to its left and 20 below it, so there is no group to pop.
    play({4, 4});
    EXPECT_EQ(tour.describe(), before);

    play({0, 0});
    // A group earns its number times one less than its size: five 2s give 2 * 4 = 8.
    EXPECT_EQ(score(), 108);
    EXPECT_TRUE(player->showsText("108"));
    EXPECT_EQ(numberShownAt(board(), {0, 0}), 3);
    EXPECT_EQ(player->countSounds("seed_3_04"), 1);
    expectEveryCellShown();

    const std::string played = tour.describe();
    relaunch();
    EXPECT_EQ(tour.describe(), played);
    expectEveryCellShown();
}

TEST_F(PopGame, TapsAndTheBombButtonWaitForTheTurnToEnd) {
    resume({{{2, 2, 2, 1, 1}}});
    tap(board(), {0, 0});
    // These taps fall into the turn of the 2s. If one got through, the pair of 1s would add a
    // point or the bomb count would drop.
    for (int tries = 0; tries < 4; ++tries) {
        tap(board(), {4, 0});
        player->tapButton(GUIPop::kBombButton);
    }
    player->wait(1);
    EXPECT_EQ(score(), 104);
    EXPECT_EQ(bombs(), 1);
    expectEveryCellShown();
}

TEST_F(PopGame, ABombCostsOneDestroysOneTileAndScoresNothing) {
    resume({.rows = {{1, 2, 2}, {3}}, .bombs = 2});
    player->tapButton(GUIPop::kBombButton);
    // A second press while the bomb is armed takes no further one: 2 bombs become 1, not 0.
    player->tapButton(GUIPop::kBombButton);
    EXPECT_EQ(bombs(), 1);
    const Vec2 place = board().getPosition();
    play({0, 0});
    // The 3 stood on the destroyed 1 and has dropped into its cell.
    EXPECT_EQ(numberShownAt(board(), {0, 0}), 3);
    EXPECT_EQ(score(), 100);
    EXPECT_EQ(load(keys::numBomb), 1);
    EXPECT_LT((board().getPosition() - place).length(), 0.01f);

    player->tapButton(GUIPop::kBombButton);
    play({4, 4});
    player->tapButton(GUIPop::kBombButton);
    EXPECT_TRUE(player->showsText("You don't have any bomb"));
    EXPECT_EQ(bombs(), 0);
}

TEST_F(PopGame, AFullMeterEarnsABomb) {
    const std::vector<int> sixes(5, 6);
    resume({{sixes, sixes, sixes, sixes, sixes}, 7});
    play({2, 2});
    EXPECT_EQ(bombs(), 1);
    // 144 points have filled two thirds of the meter.
    for (int move = 0; move < 40 && bombs() == 1; ++move)
        tour.play(*player);
    EXPECT_EQ(bombs(), 2);
    // The bound stands for a meter of 30 * 7 = 210 points at a highest number of 7. The 25 sixes
    // gave 6 * 24 = 144 of them.
    EXPECT_GE(score(), 100 + 30 * 7);
    player->wait(2.1f);
    EXPECT_EQ(dynamic_cast<const Label&>(*gui<GUIPop>().getButton(GUIPop::kBombButton)->getImage().getChildren().back())
                  .getText(),
              "2");
}

TEST_F(PopGame, WithNoMoveLeftABombIsArmedAndIsNotLostByLeaving) {
    resume({});
    EXPECT_TRUE(player->showsText(kNoMoveText));
    leaveAndReturn();
    ASSERT_TRUE(player->waitUntil([] { return board().getState() == PopBoardState::BombArmed; }, 1));
    EXPECT_EQ(bombs(), 0);
    leaveAndReturn();
    EXPECT_EQ(board().getState(), PopBoardState::BombArmed);

    // The bomb was armed but not thrown. On screen the count was 0, and after the restart it is 1
    // again.
    player->pressBack();
    relaunch();
    EXPECT_EQ(bombs(), 1);
    EXPECT_EQ(score(), 100);
}

TEST_F(PopGame, ThePromptSpendsNoBombOnceThePlayerHasMadeAMove) {
    // Once the bomb has removed the 1, the 2 above it drops beside the other 2. That pair is a
    // move, so the prompt has no reason to take the second bomb.
    resume({.rows = {{1, 2}, {2}}, .bombs = 2});
    player->tapButton(GUIPop::kBombButton);
    play({0, 0});
    EXPECT_EQ(bombs(), 1);
    EXPECT_TRUE(board().isReady());
    EXPECT_FALSE(player->showsText(kNoMoveText));
}

TEST_F(PopGame, WithNoMoveAndNoBombTheGameEnds) {
    resume({.bombs = 0});
    EXPECT_EQ(player->countJavaCalls("sendEvent(number_4, 1)"), 1);
    // The stored score is cleared before the result dialog opens, so a finished game is not
    // resumed.
    EXPECT_EQ(load(keys::saveScorePop), 0);
    ASSERT_TRUE(player->waitForScreen<GUIResult>(1.5f));
    EXPECT_EQ(player->countSounds("fireworks"), 1);

    tour.play(*player);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(bombs(), 1);
    EXPECT_TRUE(board().isReady());
    expectEveryCellShown();
}

TEST_F(PopGame, AfterBackDuringTheEndTheNextVisitStartsANewGame) {
    resume({.bombs = 0});
    leaveAndReturn();
    // This is longer than the result dialog takes to come, so it would show if the game that was
    // left could still open it.
    player->wait(3);
    EXPECT_TRUE(player->isOnTop<GUIPop>());
    EXPECT_EQ(score(), 0);
    EXPECT_TRUE(board().isReady());
    expectEveryCellShown();
}

TEST_F(PopGame, BackAtAnyMomentOfAPopCompletesTheTurn) {
    // Leaves after 0, 7, 14, 21, 28 and 35 frames. Three 2s earn 2 * 2 = 4 points whichever moment
    // is hit.
    for (int frames = 0; frames < 36; frames += 7) {
        SCOPED_TRACE(frames);
        resume({{{2, 2, 2, 1, 1}}});
        tap(board(), {0, 0});
        player->step(frames);
        leaveAndReturn();
        EXPECT_EQ(score(), 104);
        EXPECT_TRUE(board().isReady());
        expectEveryCellShown();

        const std::string position = tour.describe();
        relaunch();
        EXPECT_EQ(tour.describe(), position);
    }
}

TEST_F(PopGame, EmptyCellsOfASaveAreRefilled) {
    launch([] {
        write({});
        // Replaces the cells just written by a list that is too short and contains a negative
        // entry and one that is no number.
        store(keys::dataPop, "2,2,-3,x");
    });
    expectEveryCellShown();
}

TEST_F(PopGame, TheFirstTenIsCelebratedAndGrowsTheBoardWithinItsWidth) {
    // The 9s make a 10, one above the highest number so far, and the pair of 1s remains as a next
    // move.
    resume({{{9, 9, 1, 1}}, 9});
    const float width = board().getBoundingBox().width;
    tap(board(), {0, 0});
    ASSERT_TRUE(player->waitUntil([this] { return player->showsPicture("border.png"); }, 1));
    const Node& bigTile = *player->findPictures("border.png").front()->getParent();
    EXPECT_LT((bigTile.getWorldPosition() - board().toWorld(board().centreOf({0, 0}))).length(), 0.01f);
    EXPECT_EQ(bigTile.getScale(), board().getScale());

    // OK is pressed before it shows, while the refill still runs.
    tapHiddenOk();
    player->wait(1);
    EXPECT_FALSE(player->showsPicture("border.png"));
    EXPECT_TRUE(board().isReady());
    // Six cells of 80 now take the width on screen that the smaller board had, so the board is
    // scaled down.
    EXPECT_EQ(board().getContentSize().width, 6 * 80);
    EXPECT_NEAR(board().getBoundingBox().width, width, 0.01f);
    expectEveryCellShown();
    EXPECT_EQ(countAds(), 0);
    player->wait(3);
    EXPECT_EQ(countAds(), 1);
}

TEST_F(PopGame, TheRowThatACelebrationAddsTakesNoTapUntilItShows) {
    resume({{{9, 9, 1, 1}}, 9});
    play({0, 0});
    player->tapButton(GUIPop::kBombButton);
    // Row 5 is the sixth row, which came with the growth. The tap must not throw the bomb there.
    tap(board(), {2, 5});
    EXPECT_EQ(board().getState(), PopBoardState::BombArmed);
}

TEST_F(PopGame, ANumberReachedWhileACelebrationFadesGetsItsOwn) {
    // The 10s become an 11 at (0, 0), and the 2 above the emptied cell drops between it and the
    // other 11s. These stay a group of two and make the 12. The two 1s in column 0 leave a move
    // after both pops.
    resume({{{10, 10, 11, 11}, {1, 2, 3, 4}, {1}}, 10});
    tap(board(), {0, 0});
    player->wait(4);
    EXPECT_EQ(countAds(), 0);
    player->tapPicture("btnOk.png");
    play({2, 0});
    player->wait(2);
    EXPECT_TRUE(player->showsText("You have just unlocked number 12"));

    leaveAndReturn();
    EXPECT_FALSE(player->showsPicture("border.png"));
    EXPECT_EQ(board().getContentSize().width, 7 * 80);
}

TEST_F(PopGame, TheAdCheckOfACelebrationClosedEarlyRunsOnTheNumberShownThen) {
    resume({{{10, 10, 11, 11}, {1, 2, 3, 4}, {1}}, 10});
    tap(board(), {0, 0});
    ASSERT_TRUE(player->waitUntil([this] { return player->showsPicture("border.png"); }, 1));
    tapHiddenOk();
    ASSERT_TRUE(player->waitUntil([] { return board().isReady(); }, 1));
    play({2, 0});
    player->wait(1.5f);
    ASSERT_TRUE(player->showsText("You have just unlocked number 12"));
    EXPECT_EQ(countAds(), 0);
    player->wait(4);
    EXPECT_EQ(countAds(), 2) << "the check for the 11 finds the 12";
}

TEST_F(PopGame, ANewBestIsCelebratedOnceAndNotInAFirstGame) {
    // The 2s bring the score to 102, past the best of 101, and the 1s to 103. The second gain
    // raises the stored best but plays no second fanfare.
    resume({.rows = {{2, 2, 7, 1, 1}}, .best = 101});
    play({0, 0});
    EXPECT_TRUE(player->showsPicture("iconNewBest.png"));
    play({4, 0});
    EXPECT_EQ(player->countSounds("Win"), 1);
    EXPECT_EQ(load(keys::highscorePop), 103);

    player.reset();
    launch();
    tour.play(*player, 3);
    EXPECT_GT(load(keys::highscorePop), 0);
    EXPECT_EQ(player->countSounds("Win"), 0);
}

TEST_F(PopGame, ABestAbove1200BringsTheOfferOfTheGamesOwnApp) {
    resume({.rows = {{1, 1}}, .best = 1200});
    EXPECT_TRUE(player->isOnTop<GUIPop>());
    // One point decides: a best of 1200 opens the game directly, 1201 puts the dialog before it.
    resume({.rows = {{1, 1}}, .best = 1201});
    player->tapButton(GUIDialog::Button::Ok);
    EXPECT_EQ(player->countJavaCalls(std::string("openApp(") + build::kPopPackageId + ")"), 1);
}

TEST_F(PopGame, TheEntranceSurvivesBack) {
    launch();
    expectEntranceSurvivesBack(MiniGame::Pop);
}

TEST_F(PopGame, LongPlayOnTheLargestBoardStaysLight) {
    launch([] { write({.maxNum = 18}); });
    expectLongPlayStaysLight();
}

} // namespace
} // namespace kavrin
