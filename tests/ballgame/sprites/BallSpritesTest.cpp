/*
 * Shows by picture name, size and position what the ball and score sprites put on the screen. The
 * old ball is stepped by hand through update, so its frames can be listed one by one; the newer
 * one runs on the player's clock and is judged once it rests. The grid and the board width are
 * plain arithmetic and need no player.
 */
#include "ballgame/board/CellCode.h"
#include "ballgame/sprites/BallAnimation.h"
#include "ballgame/sprites/BallAnimationNew.h"
#include "ballgame/sprites/BoardGrid.h"
#include "ballgame/sprites/ScoreGroup.h"
#include "support/Player.h"
#include "ui/LayerMgr.h"

#include <gmock/gmock.h>

namespace kavrin {
namespace {

using testing::ElementsAre;

/// The numbers of the frames that a red ball of the old look shows in its next steps; 0 while it is hidden.
std::vector<int> framesOf(Player& player, BallAnimation& ball, int steps) {
    std::vector<int> frames(steps);
    // The pictures are looked up before the update, so the first entry is what the ball shows at
    // the call; the vector's initial 0 stays if no picture is found.
    for (int& shown : frames) {
        for (int frame = 1; frame <= 22; ++frame)
            if (player.showsPicture("balls1" + std::to_string(frame) + ".png"))
                shown = frame;
        ball.update(0.1f);
    }
    return frames;
}

TEST(BallAnimation, StepsThroughTheFramesOfEachState) {
    Player player;
    const auto ball = effectLayer().add<BallAnimation>();
    ball->setIdBall(nextBallCodeOf(1));
    EXPECT_THAT(framesOf(player, *ball, 2), ElementsAre(21, 21));
    ball->setState(BallState::Growing);
    EXPECT_THAT(framesOf(player, *ball, 7), ElementsAre(22, 21, 20, 19, 18, 1, 1));
    ball->setState(BallState::Selected);
    EXPECT_THAT(framesOf(player, *ball, 9), ElementsAre(1, 2, 3, 4, 5, 6, 7, 1, 2));
    ball->setState(BallState::Eaten);
    EXPECT_THAT(framesOf(player, *ball, 11), ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0));
    EXPECT_EQ(ball->getState(), BallState::Rest);
}

TEST(BallAnimationNew, ComesToRestAtTheSizeOfWhatItShows) {
    Player player;
    const Vec2 home{100, 200};
    const auto ball = effectLayer().add<BallAnimationNew>("lineBall_0_0.png", From::File);
    ball->setPos(home);
    ball->fitToCell(40);
    // Effects must be over after 1.1 s and leave the ball at home. In a cell of 40, code 14 rests
    // at 12, code 7 at 30 and a brick at the full 40.
    const auto expectResting = [&](float width) {
        player.wait(1.1f);
        EXPECT_FLOAT_EQ(ball->getRealWidth(), width);
        EXPECT_EQ(ball->getPosition(), home);
    };

    ball->setIdBall(14);
    EXPECT_TRUE(player.showsPicture("lineBall_0_6.png"));
    expectResting(12);

    ball->setState(BallState::Growing);
    ball->setIdBall(7);
    EXPECT_FLOAT_EQ(ball->getRealWidth(), 12) << "a redraw does not cut the growth short";
    expectResting(30);

    ball->effectVibrate();
    expectResting(30);

    ball->setState(BallState::Selected);
    player.wait(0.2f);
    EXPECT_GT(ball->getPositionY(), home.y + 4);
    ball->setIdBall(kBrickCode);
    ball->animationNewGame();
    expectResting(40);

    ball->setIdBall(15);
    EXPECT_FALSE(ball->isVisible());
}

TEST(ScoreGroup, PadsAndCapsItsDigits) {
    Player player;
    // The counts fit 0000250: four zeros of padding and the number's own last one, with no picture
    // for the sign.
    const auto group = effectLayer().add<ScoreGroup>(-250, 8);
    EXPECT_EQ(group->getChildren().size(), 7u);
    EXPECT_EQ(player.findPictures("digits_0.png").size(), 5u);
    // Nine digits do not fit into eight places, so the display stops at 99999999.
    group->setMoney(123456789);
    EXPECT_EQ(player.findPictures("digits_9.png").size(), 8u);
}

TEST(BoardGrid, FindsTheCellUnderATouch) {
    const BoardGrid grid{{100, 200}, 9, 36, 4};
    EXPECT_EQ(grid.cellAt(grid.centreOf({8, 3})), (PointGame{8, 3}));
    // Column 0 also takes touches left of the origin at 100, down to but not including 60;
    // vertically 199 is already outside. 460 and 560 lie nine steps of 36 + 4 past the origin.
    EXPECT_EQ(grid.cellAt({61, 200}), (PointGame{0, 0}));
    for (const Vec2 outside : {Vec2{60, 200}, {100, 199}, {460, 200}, {100, 560}})
        EXPECT_FALSE(grid.cellAt(outside)) << outside.x << ", " << outside.y;
}

TEST(BoardGrid, TheBoardNarrowsOnSquatViews) {
    // The shares of the view's width are 0.98, 0.92, 0.82 and 0.8.
    EXPECT_FLOAT_EQ(lineBoardWidth({480, 1040}), 470.4f);
    EXPECT_FLOAT_EQ(lineBoardWidth({480, 800}), 441.6f);
    EXPECT_FLOAT_EQ(lineBoardWidth({560, 800}), 459.2f);
    EXPECT_FLOAT_EQ(lineBoardWidth({600, 800}), 480);
}

} // namespace
} // namespace kavrin
