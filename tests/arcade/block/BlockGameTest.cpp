/*
 * Drives the block puzzle through its screen with presses, drags and waits, then checks the rules,
 * the cells on show, the sounds and the stored best. The fixture opens the game afresh, and most
 * tests then lay out their own board and tray before they drop pieces. The rules read the same
 * game->blockBoard that the tests write, so a write changes the running game at once. Landings,
 * clears and wipes take time, so the waits decide which phase of a turn a check meets.
 */
#include "arcade/block/BlockBoardView.h"
#include "arcade/block/BlockSketch.h"
#include "arcade/block/BlockTray.h"
#include "arcade/block/BonusRow.h"
#include "arcade/block/GUIGame.h"
#include "arcade/block/GUIHelpBlock.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "menus/GUILobby.h"
#include "support/BlockMoves.h"
#include "support/Tour.h"
#include "ui/GUIResult.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

using enum BrickKind;
using Rows = std::vector<std::string_view>;

constexpr TrayKinds kSingles{OneBrick, OneBrick, OneBrick};
constexpr TrayKinds kSingleAndSquares{OneBrick, BigSquareBrick, BigSquareBrick};
// Sketches read like a picture: the last string is the row y = 0 and x grows to the right. Here
// the cells with an odd x + y are filled, 32 in all, so single blocks fit but no square does.
const Rows kChequer{"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"};
const Rows kChequerOverARow{"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                            "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#######"};

class BlockGame : public testing::Test {
protected:
    BlockGame() { tour.open(player); }

    static GUIGame& screen() { return gui<GUIGame>(); }
    static BlockRules& rules() { return screen().getRules(); }
    static int countBlocks() { return static_cast<int>(rules().getBoard().filledCells().size()); }

    // Writes the board first, because the tray loaded after it is judged against the board. Slots
    // are numbered in the order of the kinds.
    static void arrange(const Rows& rows, const TrayKinds& kinds) {
        game->blockBoard = sketchBlocks(rows);
        screen().loadNextEntity(kinds, false);
    }

    // Puts the bonus on the corner cell and collects it there and then, so a test has it in hand
    // without clearing a line.
    static void give(CellBonus kind) {
        rules().setBonus({}, {kind, 1});
        rules().collectBonus({});
    }

    void play(int slot, PointGame anchor, float wait = 1) {
        dragPiece(player, slot, anchor);
        player.wait(wait);
    }

    // Leaves the piece held, so the caller has to release the same finger. A test that also taps a
    // button holds with finger 1.
    void holdOver(int slot, PointGame anchor, int finger = 0) {
        player.press(traySlotPlace(slot), finger);
        player.wait(0.15f);
        player.move(fingerPlaceFor(slot, anchor), finger);
    }

    /// Clears a row with an extra in it, which leaves the wipe due in about a second and a half.
    void collectExtra(const Rows& rows, const TrayKinds& kinds) {
        arrange(rows, kinds);
        rules().setBonus({1, 0}, {CellBonus::Extra, 2});
        play(0, {0, 0}, 1.2f);
    }

    void leaveAndReturn() {
        player.tapButton(GUIGame::Button::Back);
        ASSERT_TRUE(player.isOnTop<GUILobby>());
        tour.open(player);
    }

    // Holds only for a board at rest: a preview, a fading cell or one still turning fails it.
    static void expectBoardShown() {
        for (const PointGame cell : BlockBoard::allCells()) {
            const Cell& shown = screen().getBoardView().getCell(cell);
            EXPECT_EQ(shown.getOpacity(), rules().getBoard().isFilled(cell) ? 255 : 0) << cell.x << ", " << cell.y;
            EXPECT_EQ(shown.getRotation(), 0) << cell.x << ", " << cell.y;
        }
    }

    const Tour& tour = findTour("block");
    // With a stored best of 100, lower scores neither count as a new best nor change what is
    // stored.
    Player player{{.prepare = [] { store(keys::highscoreBlock, 100); }}};
};

TEST_F(BlockGame, PlaysFromItsOpeningToTheResultAndIntoANewGame) {
    EXPECT_EQ(player.countJavaCalls("sendEvent(show_game_block, 1)"), 1);
    // The cap on moves makes a game that never ends fail at the next check instead of hanging.
    for (int move = 0; move < 2000 && screen().getState() != GUIGame::State::Ending; ++move)
        tour.play(player);
    ASSERT_TRUE(player.waitForScreen<GUIResult>());
    EXPECT_EQ(player.countJavaCalls("sendEvent(end_game_block, 1)"), 1);
    EXPECT_EQ(load(keys::highscoreBlock), std::max(rules().getScore(), 100));

    tour.play(player);
    EXPECT_EQ(rules().getScore(), 0);
    EXPECT_EQ(countBlocks(), 0);
    expectBoardShown();
    EXPECT_TRUE(tour.playsOn(player));
}

TEST_F(BlockGame, AHeldPieceIsPreviewedAndGoesBackFromWhereItDoesNotFit) {
    arrange({"...#####"}, {ThreeRowBrick, OneBrick, OneBrick});
    const Vec2 home = screen().getTray().getPiece(0)->getPosition();
    holdOver(0, {0, 0});
    EXPECT_EQ(screen().getBoardView().getCell({0, 0}).getOpacity(), 100);
    // Three blocks are in the held piece and eight in the row that it would complete.
    EXPECT_EQ(player.findPictures("lineBall_2_5.png").size(), 3 + 8) << "the row takes the piece's colour";
    player.wait(0.5f);

    // From x = 1 the piece would need the cell at x = 3, which is filled.
    player.move(fingerPlaceFor(0, {1, 0}));
    player.release();
    player.wait(0.4f);
    EXPECT_EQ(game->blockBoard, sketchBlocks({"...#####"}));
    EXPECT_EQ(player.countSounds("bom1"), 1);
    EXPECT_NEAR(screen().getTray().getPiece(0)->getPositionY(), home.y, 0.5f);
    expectBoardShown();
}

// A drop that clears nothing scores its blocks, here 9. One that clears scores 1 + 2 + ... + n for
// n cleared blocks and nothing for the piece: 8 give 36, 16 give 136. Rows do not fall after a
// clear, so the third piece still finds its gaps at y = 1 and y = 2.
TEST_F(BlockGame, DropsScoreTheirBlocksOrTheirLinesAndTheThirdBringsANewTray) {
    arrange({".#######", ".#######", ".#######"}, {BigSquareBrick, OneBrick, TwoColumnBrick});
    play(0, {4, 4});
    EXPECT_EQ(rules().getScore(), 9);
    play(1, {0, 0});
    EXPECT_TRUE(player.showsText("45"));
    EXPECT_FALSE(player.showsPicture("iconGreat.png"));

    // Keeps 181 points from being a new best, which they would be against the stored 100.
    game->highscoreBlock = 1000;
    play(2, {0, 1});
    EXPECT_EQ(rules().getScore(), 45 + 136);
    EXPECT_TRUE(player.showsPicture("iconGreat.png"));
    EXPECT_FALSE(screen().getTray().isEmpty());
    expectBoardShown();
}

TEST_F(BlockGame, AClearCollectsBonusesAndUnderX3ScoresNineTimes) {
    arrange({".#######", ".#######"}, kSingles);
    rules().setBonus({1, 0}, {CellBonus::X3, 2});
    rules().setBonus({2, 0}, {CellBonus::Bomb, 2});
    rules().setBonus({3, 0}, {CellBonus::Exchange, 2});
    play(0, {0, 0}, 2);
    for (const CellBonus kind : {CellBonus::X3, CellBonus::Bomb, CellBonus::Exchange})
        EXPECT_EQ(screen().getBonusRow().getCounter(kind)->getOpacity(), 255);
    EXPECT_TRUE(player.showsText("23"));

    play(1, {0, 1});
    // The line's 36 points are tripled to 108 and tripled again, which makes 324. The total of 360
    // passes the stored 100.
    EXPECT_TRUE(player.showsText("108*3"));
    EXPECT_TRUE(player.showsPicture("iconNewBest.png"));
    EXPECT_EQ(load(keys::highscoreBlock), 36 + 324);
    // This block completes no line and adds just 1, and the long wait lets X3 run out.
    play(2, {0, 0}, 25);
    EXPECT_EQ(rules().getScore(), 36 + 324 + 1);
    EXPECT_FALSE(rules().isX3());
}

TEST_F(BlockGame, ABombPutsOffTheEndUntilItIsSpentOnABlock) {
    // The bomb comes before the tray, so it is already in hand when three pieces arrive that do
    // not fit.
    give(CellBonus::Bomb);
    arrange(kChequer, {BigSquareBrick, BigSquareBrick, BigSquareBrick});
    EXPECT_TRUE(screen().getBonusRow().getCounter(CellBonus::Bomb)->hasActions());
    // The cell {0, 0} is free, so the bomb is refused and kept. The next one hits a block, yet no
    // square fits afterwards, and the result follows after a pause.
    dragBomb(player, {0, 0});
    EXPECT_EQ(player.countSounds("bom1"), 1);
    EXPECT_FALSE(player.waitForScreen<GUIResult>(3));

    dragBomb(player, {1, 0});
    EXPECT_EQ(countBlocks(), 31);
    EXPECT_FALSE(player.waitForScreen<GUIResult>(1.3f));
    EXPECT_TRUE(player.waitForScreen<GUIResult>(0.3f));
}

TEST_F(BlockGame, TheLastExchangeEndsTheGameIfItsPiecesDoNotFit) {
    give(CellBonus::Exchange);
    // On a full board no piece fits, so the random draw of the exchange cannot change the outcome.
    game->blockBoard.fill(1);
    player.tapButton(GUIGame::Button::Exchange);
    EXPECT_TRUE(player.waitForScreen<GUIResult>());
}

TEST_F(BlockGame, AnExchangeIsIgnoredWhileAPieceIsHeldOrLanding) {
    give(CellBonus::Exchange);
    arrange({}, kSingles);
    holdOver(0, {3, 3}, 1);
    player.tapButton(GUIGame::Button::Exchange);
    player.release(1);
    // The piece has been let go but has not landed yet, so this tap must not cost the exchange
    // either.
    player.tapButton(GUIGame::Button::Exchange);
    player.wait(0.5f);
    EXPECT_EQ(rules().getNumExchange(), 1);
    EXPECT_EQ(rules().getBoard().at({3, 3}), 7);

    player.tapButton(GUIGame::Button::Exchange);
    EXPECT_EQ(rules().getNumExchange(), 0);
    // Slot 0 was empty after the drop, so the exchange refills used slots too.
    EXPECT_NE(screen().getTray().getPiece(0), nullptr);
}

// The single block clears the bottom row and leaves 28 blocks with two squares that fit nowhere.
// The due wipe holds back the result, then scores its blocks like a clear: 28 * 29 / 2 = 406.
TEST_F(BlockGame, AWipeThatIsDueSavesAStuckGame) {
    collectExtra(kChequerOverARow, kSingleAndSquares);
    EXPECT_EQ(countBlocks(), 28);
    EXPECT_FALSE(player.waitForScreen<GUIResult>(5));
    EXPECT_EQ(rules().getScore(), 36 + 406);
    expectBoardShown();
    EXPECT_TRUE(tour.playsOn(player));
}

TEST_F(BlockGame, TheWipeOfACrowdedBoardStaysWithinItsDrawCalls) {
    collectExtra({".#######"}, kSingles);
    // The free diagonal leaves one gap in each row and column, so 56 blocks stand without a full
    // line. Neighbours differ in colour, and the piece held over {0, 0} previews a full row and a
    // full column on top.
    for (const PointGame cell : BlockBoard::allCells())
        game->blockBoard[BlockBoard::indexOf(cell)] = cell.x == cell.y ? 0 : 1 + 2 * ((cell.x + cell.y) % 6);
    holdOver(1, {0, 0});
    int most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        player.step();
        most = std::max(most, player.countDrawCalls());
    }
    EXPECT_EQ(countBlocks(), 0);
    EXPECT_LE(most, 150);
}

TEST_F(BlockGame, AWipeNeverFiresInTheNextGame) {
    collectExtra({".#######"}, kSingles);
    screen().newGame();
    arrange({}, kSingles);
    play(0, {0, 0}, 4);
    EXPECT_EQ(countBlocks(), 1);
    EXPECT_EQ(player.countSounds("thunder"), 0);
}

// Each pass releases the piece three frames later, so the drops fall before, during and after the
// wipe. Dropped in time, the block is wiped with the other three for 10 points; dropped later, it
// stays and the wipe gives 6.
TEST_F(BlockGame, APieceCanBeDroppedAtAnyMomentOfAWipe) {
    for (int frames = 0; frames < 70; frames += 3) {
        screen().newGame();
        collectExtra({"###", ".#######"}, kSingles);
        holdOver(1, {2, 0});
        player.wait(1);
        player.step(frames);
        player.release();
        player.wait(2);
        EXPECT_EQ(rules().getScore(), 36 + 1 + (countBlocks() == 1 ? 6 : 10)) << frames;
        EXPECT_EQ(screen().getState(), GUIGame::State::Idle);
        expectBoardShown();
    }
}

TEST_F(BlockGame, AWipeInTheMiddleOfAClearFreesTheBoardForTheNextPiece) {
    // The lone block at {0, 2} is in no full line, so the board can only become empty through the
    // wipe.
    collectExtra({"#", "#######.", ".#######"}, kSingles);
    player.wait(1.1f);
    dragPiece(player, 1, {7, 1});
    ASSERT_TRUE(player.waitUntil([] { return countBlocks() == 0; }, 1));
    EXPECT_EQ(screen().getState(), GUIGame::State::Idle);
    dragPiece(player, 2, {3, 3});
    player.wait(1);
    EXPECT_EQ(countBlocks(), 1);
}

TEST_F(BlockGame, LeavingAtAnyMomentOfATurnLosesNothing) {
    // Each pass stops the turn at another point. The clear gives 36 and the wipe of the two blocks
    // left gives 3, whether they finish before or after the visit to the lobby. One bomb on each
    // pass also means that a new game starts without the earlier one.
    for (const int frames : {0, 8, 25, 60, 140}) {
        screen().newGame();
        arrange({"##", ".#######"}, kSingles);
        rules().setBonus({1, 0}, {CellBonus::Extra, 2});
        rules().setBonus({7, 0}, {CellBonus::Bomb, 2});
        dragPiece(player, 0, {0, 0});
        player.step(frames);
        leaveAndReturn();
        player.wait(4);
        EXPECT_EQ(rules().getScore(), 36 + 3) << frames;
        EXPECT_EQ(rules().getNumBomb(), 1) << frames;
        expectBoardShown();
        EXPECT_TRUE(tour.playsOn(player));
    }
}

TEST_F(BlockGame, LeavingPutsAHeldPieceBackAndKeepsTheResultWaiting) {
    arrange(kChequer, kSingleAndSquares);
    holdOver(0, {0, 0}, 1);
    leaveAndReturn();
    // The finger comes up only after the return, and this late release must not drop the piece.
    player.release(1);
    EXPECT_EQ(game->blockBoard, sketchBlocks(kChequer));
    EXPECT_TRUE(screen().getLayout().tray.contains(screen().getTray().getPiece(0)->getPosition()));

    // Leaves after the last fitting piece is down but before the result shows, so the result has
    // to come after the return.
    play(0, {0, 0}, 0.3f);
    leaveAndReturn();
    EXPECT_TRUE(player.waitForScreen<GUIResult>());
}

TEST_F(BlockGame, EffectsLeaveNoNodesBehind) {
    const auto playEveryEffect = [this] {
        arrange({"##", ".#######"}, kSingles);
        rules().setBonus({1, 0}, {CellBonus::Extra, 2});
        rules().setBonus({2, 0}, {CellBonus::Bomb, 2});
        rules().setBonus({3, 0}, {CellBonus::Exchange, 2});
        play(0, {0, 0});
        // Has to come before the wipe, while there is still a block at {0, 1} to hit.
        dragBomb(player, {0, 1});
        player.tapButton(GUIGame::Button::Exchange);
        player.wait(5);
        // The exchange draws random pieces with varying numbers of blocks. A fixed tray and an
        // empty board make the two node counts comparable.
        arrange({}, kSingles);
        return player.countNodes();
    };
    const int nodes = playEveryEffect();
    // The first run may create nodes that are kept for reuse, so the second is measured against it
    // and not against a fresh screen.
    EXPECT_EQ(playEveryEffect(), nodes);
    EXPECT_EQ(player.countSounds("bomb"), 2);
}

TEST_F(BlockGame, HelpOpensOverTheGameAndNeitherHearsTheBackKey) {
    player.tapButton(GUIGame::Button::Help);
    EXPECT_FALSE(player.showsPicture("helpBlock.png"));
    player.wait(0.2f);
    // The key is pressed once with the help open and once right after it is dismissed. Unlike the
    // Back button, it must not lead to the lobby.
    player.pressBack();
    EXPECT_TRUE(player.showsPicture("helpBlock.png"));
    player.tapButton(GUIHelpBlock::kReadyButton);
    player.pressBack();
    EXPECT_TRUE(player.isOnTop<GUIGame>());
}

} // namespace
} // namespace kavrin
