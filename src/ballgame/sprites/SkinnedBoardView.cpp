/*
 * Dresses the board by the player's settings and adds effects over it: balls that fly or burst, a
 * shake, and a finale. `layOut` must run before the cells are used, as it sets the grid and makes
 * the sprites that `ballAt` looks up. The sprites are kept from grid to grid and indexed by the
 * current one, so the same sprite may stand for another cell after a new layout.
 */
#include "ballgame/sprites/SkinnedBoardView.h"

#include "ballgame/sprites/BallEffects.h"
#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kFlyingBallShare = 0.8f;
constexpr float kFlightInterval = 0.1f;
constexpr float kHopTime = 1.2f;
constexpr float kBurstTime = 1;

} // namespace

SkinnedBoardView::SkinnedBoardView(const BoardData& board, bool withStreak)
    : BoardView(board, GameUtility::getResourceBall), flyingBalls(add<FlyingBalls>()) {
    // The cell sprites are added later, in `layOut`, so the flying balls need a higher order to
    // stay above them.
    flyingBalls->setZOrder(2);
    if (withStreak)
        getMovingBall().addStreak();
}

void SkinnedBoardView::layOut(const BoardGrid& grid) {
    setGrid(grid);
    // Only ever adds: going from 5 by 5 to 9 by 9 creates 56 more sprites.
    while (balls.size() < getCells().size())
        balls.push_back(add<BallAnimationNew>(game->fakeApp ? "animal_0.png" : "lineBall_0_0.png", From::Sheet));
    // Clears every sprite and not just the grid's own, or those left over from a larger grid would
    // stay in view.
    for (const auto& ball : balls)
        ball->clear();
    for (const PointGame cell : getCells())
        ballAt(cell).setPos(grid.centreOf(cell));
}

void SkinnedBoardView::layOutClassic(const Rect& picture) {
    layOut(BoardGrid::classic(picture));
    const float slot = kPreviewShare * picture.width;
    // On a picture 400 wide a slot is 34, so the previews are centred 25.5 below the top edge and
    // 37.4 apart.
    getPreviews().layOut(3, {picture.centre().x, picture.top() - 0.75f * slot}, 1.1f * slot,
                         0.75f * getGrid().cellSize);
}

void SkinnedBoardView::applyBallSize() {
    for (const auto& ball : balls)
        ball->fitToCell(getGrid().cellSize);
}

void SkinnedBoardView::applyBrightness() {
    for (const auto& ball : balls)
        ball->applyBrightness();
}

void SkinnedBoardView::restart() {
    // The flying balls belong to this look alone, so the base class can't stop them.
    flyingBalls->hideAll();
    applyBallSize();
    BoardView::restart();
}

void SkinnedBoardView::dressMovingBall(int colour) {
    getMovingBall().setLook(GameUtility::getResourceBall(colour), getGrid().cellSize * game->scaleBall);
}

void SkinnedBoardView::showNewGame() {
    for (const PointGame cell : getCells())
        if (ballAt(cell).isVisible())
            ballAt(cell).animationNewGame();
}

void SkinnedBoardView::showRefusal() {
    for (const PlacedCode& ball : getBoard().findCells(isBallCode))
        ballAt(ball.cell).effectVibrate();
}

void SkinnedBoardView::showParticle(std::span<const PlacedCode> eaten, Vec2 scoreCentre) {
    float wait = 0;
    for (const PlacedCode& ball : eaten) {
        if (game->showAnimation2)
            flyBall(ball, scoreCentre, wait);
        else
            burstBall(ball);
        // Only flights use the wait: the third ball leaves after 0.2 seconds, while bursts all
        // happen at once.
        wait += kFlightInterval;
    }
}

void SkinnedBoardView::burstBall(const PlacedCode& ball) const {
    BallEffects::burstBall(ball.code, getGrid().centreOf(ball.cell));
}

void SkinnedBoardView::flyBall(const PlacedCode& ball, Vec2 target, float wait) {
    flyingBalls->fly(ball.code, kFlyingBallShare * getGrid().cellSize, getGrid().centreOf(ball.cell), target, wait);
}

void SkinnedBoardView::showGameOver(std::function<void()> onEnd) {
    startEndWave(0.07f, 0.01f);
    // The balls are sent off 1.2 seconds after the wave starts, and `onEnd` follows a second
    // later, 2.2 seconds in all.
    runAction(sequence(after(kHopTime, [this] { callbackEffectEndGame(); }), after(kBurstTime, std::move(onEnd))));
}

void SkinnedBoardView::callbackEffectEndGame() {
    for (const PointGame cell : getCells()) {
        ballAt(cell).setVisible(false);
        // With a threshold of 0.3, a draw of 0.5 sends the ball off and a draw of 0.2 just lets it
        // vanish. The cell's code is not looked at, so `sendOff` must be ready for an empty cell
        // too.
        if (GameUtility::getRandom() > finale.threshold)
            finale.sendOff({cell, getBoard().codeAt(cell)});
    }
}

} // namespace kavrin
