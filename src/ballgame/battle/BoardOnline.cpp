#include "ballgame/battle/BoardOnline.h"

#include "ballgame/sprites/BallEffects.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

/// What fits between the player's board and the score bar.
constexpr float kLargestPreview = 32;
constexpr float kGrowthTime = 0.16f;
constexpr std::string_view kGrowth = "growth";
constexpr float kShakeTime = 0.1f;
constexpr float kShakeAngle = 1;
constexpr float kLongestHesitation = 0.5f;
/// At the end of a race, a ball bursts if its random draw is above this.
constexpr float kBurstThreshold = 0.7f;

} // namespace

// Build

BoardOnline::BoardOnline(BattleSide side, float size, RemovalListener onRemoval)
    : side(side), onRemoval(std::move(onRemoval)) {
    setContentSize({size, size});
    const auto background = add<GameImage>("miniBg.png", From::File);
    background->setScale(size / background->getWidth());
    background->setPosition(getContentSize().centre());

    view = add<SkinnedBoardView>(model, isPlayers());
    view->layOut(BoardGrid::classic(Rect::of(getContentSize())));
    const float previewSide = std::min(0.75f * getCellSize(), kLargestPreview);
    // Clear of the target score over the large board, and of the clock over the small one.
    const float previewX = isPlayers() ? size / 4 : size / 2;
    view->getPreviews().layOut(model.getRules().nextBalls, {previewX, size + 0.6f * previewSide}, previewSide,
                               previewSide);

    bursts = add();
    view->setFinale({kBurstThreshold, [this](const PlacedCode& ball) {
                         if (isPlayers())
                             BallEffects::burstBall(ball.code, view->getGrid().centreOf(ball.cell), bursts.get());
                     }});
}

// Start and end

void BoardOnline::newGame() {
    ended = true;
    selected.reset();
    pendingTurn.reset();
    stopAllActions();
    setRotation(0);
    bursts->removeAllChildren();
    model.reset();
    view->restart();
}

void BoardOnline::startGame() {
    view->restart();
    botTimer = 0;
    ended = false;
}

void BoardOnline::endGame() {
    ended = true;
    select(std::nullopt);
    view->showGameOver([] {});
}

// Input

void BoardOnline::onTouchBegan(Vec2 point) {
    const std::optional<PointGame> cell = view->getGrid().cellAt(point);
    if (ended || !cell)
        return;
    if (isBallCode(model.codeAt(*cell))) {
        select(cell == selected ? std::nullopt : cell);
        GameSound::playChooseBall();
    } else if (selected) {
        moveBall({*selected, *cell});
    }
}

void BoardOnline::select(std::optional<PointGame> cell) {
    if (selected)
        view->ballAt(*selected).setState(BallState::Rest);
    selected = cell;
    if (selected)
        view->ballAt(*selected).setState(BallState::Selected);
}

void BoardOnline::update(float dt) {
    if (ended || !botDelay)
        return;
    botTimer += dt;
    if (botTimer <= GameUtility::getRandom() * kLongestHesitation + *botDelay)
        return;
    botTimer = 0;
    if (const std::optional<BattleMove> move = model.getMovePoint())
        moveBall(*move);
}

// Turn

void BoardOnline::moveBall(BattleMove move) {
    if (model.findPath(move.moveFrom, move.moveTo).empty())
        return refuseMove();
    select(std::nullopt);
    // The last turn's points may win the race.
    finishTurn();
    if (ended)
        return;

    const PlacedCode moved{move.moveTo, model.codeAt(move.moveFrom)};
    if (isPlayers())
        GameSound::playMove();
    pendingTurn = model.moveBall(move);
    BattleRules::playerOf(side).battleScore += pendingTurn->eatScore;
    view->showMove(move.moveFrom, model.getPathCells(), moved.code, [this, moved] { checkAfterMove(moved); });
}

void BoardOnline::refuseMove() {
    GameSound::playFail();
    runNamedAction("shake", sequence(rotateTo(kShakeTime, kShakeAngle), rotateTo(kShakeTime, 0)));
}

void BoardOnline::checkAfterMove(const PlacedCode& moved) {
    if (!pendingTurn || !pendingTurn->grew)
        return finishTurn();

    // The model may have removed the ball already, in a line with one that is only now seen to grow.
    view->ballAt(moved.cell).setIdBall(moved.code);
    view->forget(moved.cell);
    for (const PointGame cell : pendingTurn->grownBalls) {
        BallSprite& ball = view->ballAt(cell);
        // A next ball that the move pushed away was never drawn on its new cell, and grows from nothing.
        if (!ball.isVisible())
            ball.setScale(0);
        ball.setState(BallState::Growing);
    }
    runNamedAction(kGrowth, after(kGrowthTime, [this] { finishTurn(); }));
}

void BoardOnline::finishTurn() {
    const std::optional<BattleTurn> turn = std::exchange(pendingTurn, std::nullopt);
    if (!turn)
        return;
    stopAction(kGrowth);
    for (const PlacedCode& ball : turn->eatenBalls)
        view->showEaten(ball.cell);
    view->updateViewBall();
    // A ball that was picked meanwhile has just been put to rest.
    if (selected && view->ballAt(*selected).getState() != BallState::Selected)
        view->ballAt(*selected).setState(BallState::Selected);

    if (turn->eatenBalls.empty())
        return;
    if (isPlayers())
        BallEffects::playScoreSound(static_cast<int>(turn->eatenBalls.size()));
    else
        GameSound::playOtherScore();
    onRemoval(*this, *turn);
}

} // namespace kavrin
