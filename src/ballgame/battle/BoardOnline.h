#pragma once

#include "ballgame/battle/BattleRules.h"
#include "ballgame/battle/BoardDataBattle.h"
#include "ballgame/sprites/SkinnedBoardView.h"

namespace kavrin {

/// One side's board in a race, played by touches or by the computer. The model takes a whole turn at once and the
/// picture catches up, so the next move never has to wait.
class BoardOnline : public Node {
public:
    /// Hears of each turn that removed balls, when the picture has caught up with it.
    using RemovalListener = std::function<void(const BoardOnline&, const BattleTurn&)>;

    BoardOnline(BattleSide side, float size, RemovalListener onRemoval);

    BattleSide getSide() const { return side; }
    const BoardDataBattle& getModel() const { return model; }
    std::optional<PointGame> getSelected() const { return selected; }
    float getCellSize() const { return view->getGrid().cellSize; }
    /// The centre of a cell in the scene.
    Vec2 placeOf(PointGame cell) const { return toWorld(view->getGrid().centreOf(cell)); }

    /// Empties the board, which takes no moves until `startGame`.
    void newGame();
    /// 81 cell codes, row by row.
    void loadArrayBall(std::span<const int> codes) { model.loadGame(codes); }
    void startGame();
    void endGame();

    /// The point is in the board's own coordinates.
    void onTouchBegan(Vec2 point);
    /// Lets the computer play this board, at the pace of its present record.
    void setBot() { botDelay = BattleRules::thinkDelay(BattleRules::playerOf(side)); }
    void update(float dt);

private:
    bool isPlayers() const { return side == BattleSide::Player; }
    void select(std::optional<PointGame> cell);
    void moveBall(BattleMove move);
    void refuseMove();
    void checkAfterMove(const PlacedCode& moved);
    void finishTurn();

    BattleSide side;
    RemovalListener onRemoval;
    BoardDataBattle model;
    Ref<SkinnedBoardView> view;
    Ref<Node> bursts;

    bool ended = true;
    std::optional<PointGame> selected;
    /// The turn that the picture has not caught up with yet.
    std::optional<BattleTurn> pendingTurn;
    std::optional<float> botDelay;
    float botTimer = 0;
};

} // namespace kavrin
