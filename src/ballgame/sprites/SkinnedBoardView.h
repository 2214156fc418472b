#pragma once

#include "ballgame/sprites/BallAnimationNew.h"
#include "ballgame/sprites/BoardView.h"
#include "ballgame/sprites/FlyingBalls.h"

namespace kavrin {

/// A board in the player's skin, colours, ball size and brightness.
class SkinnedBoardView : public BoardView {
public:
    /// How the balls leave at the end of a game: `sendOff` gets each one whose random draw is above the threshold.
    struct Finale {
        float threshold = 1;
        std::function<void(const PlacedCode&)> sendOff;
    };

    /// The room for one preview, as a share of the classic board picture's width.
    static constexpr float kPreviewShare = 0.085f;

    explicit SkinnedBoardView(const BoardData& board, bool withStreak = true);

    void setFinale(Finale value) { finale = std::move(value); }
    /// Places the cells, empty, on a grid of the board's size.
    void layOut(const BoardGrid& grid);
    /// Nine by nine cells on the classic board picture, with three previews in its top strip.
    void layOutClassic(const Rect& picture);
    BallAnimationNew& ballAt(PointGame cell) const override { return *balls[indexOf(cell)]; }

    void applyBallSize();
    void applyBrightness();

    void restart() override;
    void showNewGame() override;
    void showGameOver(std::function<void()> onEnd) override;
    /// Shakes every ball but the selected one.
    void showRefusal();
    /// Removed balls fly to the score one after another, or burst where they are when the player has animations off.
    void showParticle(std::span<const PlacedCode> eaten, Vec2 scoreCentre);
    void burstBall(const PlacedCode& ball) const;
    void flyBall(const PlacedCode& ball, Vec2 target, float wait = 0);

private:
    void dressMovingBall(int colour) override;
    void callbackEffectEndGame();

    Finale finale;
    /// As many as the largest grid so far has needed.
    std::vector<Ref<BallAnimationNew>> balls;
    Ref<FlyingBalls> flyingBalls;
};

} // namespace kavrin
