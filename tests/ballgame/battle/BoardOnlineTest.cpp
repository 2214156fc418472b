/*
 * Taps cells of a BoardOnline on the stage and compares its picture with its model. A move changes
 * the model and the side's score at once, while the animation and the report to the callback
 * follow over later frames; the tests tap in between and check that picture and model still meet.
 * start() must come first, as the other helpers use the board it makes.
 */
#include "ballgame/battle/BoardOnline.h"

#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "engine/scene/Stage.h"
#include "support/BoardSketch.h"
#include "support/Player.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

class BoardOnlineTest : public testing::Test {
protected:
    void start(BattleSide side, std::span<const int> codes) {
        board = stage().getRoot().add<BoardOnline>(
            side, 450.0f, [this](const BoardOnline&, const BattleTurn& turn) { reported.push_back(turn.eatScore); });
        board->loadArrayBall(codes);
        board->startGame();
        // Cleared last, so that later counts leave out sounds from loading and starting.
        player.sounds.clear();
    }
    void touch(PointGame cell) { board->onTouchBegan(board->placeOf(cell)); }
    void move(PointGame from, PointGame to) {
        touch(from);
        touch(to);
    }
    // Passes the frame time to the board by hand, frame by frame; a part of a frame counts as a
    // whole one.
    void think(float seconds) {
        for (float passed = 0; passed < seconds; passed += Player::kFrameTime) {
            board->update(Player::kFrameTime);
            player.step();
        }
    }
    // Relies on the view being the board's second child. The cast to a reference throws if another
    // type stands there.
    const BallAnimationNew& ballAt(PointGame cell) const {
        return dynamic_cast<SkinnedBoardView&>(*board->getChildren().at(1)).ballAt(cell);
    }

    // Gives running animations time to end before it compares the 81 cells; index 40, for example,
    // is column 4, row 4. A free cell must show no ball, and a next ball is 0.4 times as high as a
    // full one.
    void expectPictureSettlesOnModel() {
        player.wait(1.2f);
        for (int index = 0; index < 81; ++index) {
            const PointGame cell{index % 9, index / 9};
            const int code = board->getModel().codeAt(cell);
            const BallAnimationNew& ball = ballAt(cell);
            ASSERT_EQ(ball.isVisible(), !isFreeCode(code)) << index;
            if (isFreeCode(code))
                continue;
            const float side = board->getCellSize() * game->scaleBall * (isBallCode(code) ? 1 : 0.4f);
            ASSERT_EQ(ball.getImg().getPicture().name, GameUtility::getResourceBall(colourOfCode(code))) << index;
            ASSERT_NEAR(ball.getRealHeight(), side, 0.01f) << index;
            ASSERT_EQ(ball.getPosition(), ball.getHome()) << index;
        }
    }

    Player player;
    Ref<BoardOnline> board;
    std::vector<int> reported;
};

// The balls at (1,0) and (0,1) shut in the empty corner, so a tap there shakes the board and keeps
// the selection. A second tap on (2,0) drops it, which leaves the tap on (5,5) nothing to move.
TEST_F(BoardOnlineTest, TheSelectionMovesDropsAndOutlastsARefusal) {
    start(BattleSide::Player, sketchBoard({".12", "3"}));
    touch({1, 0});
    touch({2, 0});
    EXPECT_EQ(ballAt({1, 0}).getState(), BallState::Rest);
    EXPECT_EQ(ballAt({2, 0}).getState(), BallState::Selected);

    touch({0, 0});
    player.wait(0.1f);
    EXPECT_GT(board->getRotation(), 0.5f);
    EXPECT_EQ(board->getSelected(), (PointGame{2, 0}));

    touch({2, 0});
    touch({5, 5});
    expectPictureSettlesOnModel();
    EXPECT_EQ(board->getModel().getCells(), sketchBoard({".12", "3"}));
    EXPECT_EQ(board->getRotation(), 0);
    EXPECT_EQ(player.countSounds("bom1"), 1);
}

// Five 1s score 5 at once, but their report is still due when six 2s add 12 two frames later. Both
// reports must arrive, in order and with their own points.
TEST_F(BoardOnlineTest, AMoveDuringTheLastOneReportsEachRemovalOnce) {
    start(BattleSide::Player, sketchBoard({"1111c...1", "2222.2..2"}));
    move({8, 0}, {4, 0});
    EXPECT_EQ(game->selfPlayer.battleScore, 5);
    EXPECT_TRUE(reported.empty());

    player.step(2);
    move({8, 1}, {4, 1});
    expectPictureSettlesOnModel();
    EXPECT_EQ(reported, (std::vector{5, 12}));
    EXPECT_EQ(game->selfPlayer.battleScore, 17);
}

// In the model b is already a ball when it is tapped, although no frame has passed since the move.
// The end of that move must not put the new selection to rest.
TEST_F(BoardOnlineTest, ABallPickedDuringAMoveKeepsJumping) {
    start(BattleSide::Player, sketchBoard({"1.......b"}));
    move({0, 0}, {4, 4});
    touch({8, 0});
    player.wait(1);
    EXPECT_EQ(ballAt({8, 0}).getState(), BallState::Selected);
    touch({8, 0});
    expectPictureSettlesOnModel();
}

TEST_F(BoardOnlineTest, ThePictureCatchesUpWithMovesAtAnyPace) {
    start(BattleSide::Player, BoardDataBattle::drawStartBoard());
    for (int turn = 0; turn < 400; ++turn) {
        if (const auto choice = board->getModel().getMovePoint()) {
            move(choice->moveFrom, choice->moveTo);
        } else {
            board->loadArrayBall(BoardDataBattle::drawStartBoard());
            board->startGame();
        }
        // Pauses run from 0 to 22 frames. As 23 and 3 share no factor, the check below meets each
        // length.
        player.step(turn % 23);
        if (turn % 3 == 0) {
            // A fatal failure in the helper leaves just the helper, so it takes this macro to end
            // the test.
            ASSERT_NO_FATAL_FAILURE(expectPictureSettlesOnModel()) << "turn " << turn;
        }
    }
}

TEST_F(BoardOnlineTest, TheComputerThinksByItsRecordAndMovesQuietly) {
    // 99 wins to 1 loss make the computer wait 1.5 seconds, 99 to none only 0.5.
    for (const auto& [losses, delay] : {std::pair{1, 1.5f}, std::pair{0, 0.5f}}) {
        // Replacing the whole record also clears the 5 points of the first pass, which the check
        // for 0 needs.
        game->otherPlayer = {.wins = 99, .losses = losses};
        start(BattleSide::Computer, sketchBoard({"1111", "", "1"}));
        board->setBot();
        think(delay - 0.05f);
        EXPECT_EQ(game->otherPlayer.battleScore, 0);
        think(0.75f);
        EXPECT_EQ(game->otherPlayer.battleScore, 5);
        EXPECT_EQ(player.sounds, std::vector<std::string>{"otherScore"});
    }
}

} // namespace
