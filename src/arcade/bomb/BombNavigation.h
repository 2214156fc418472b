#pragma once

#include "core/Namespace.h"
#include "engine/scene/Node.h"

namespace kavrin {

enum class ChangeTouch { Add = 0, Remove = 1, Move = 2 };

/// Everything that moves or scales the bomb finder's board between the two bars: pan, fling, pinch, wheel and fit.
class BombNavigation {
public:
    static constexpr float kTopBarHeight = 100;
    static constexpr float kBottomBarHeight = 130;

    /// The board is centred on its position.
    BombNavigation(Node& board, Size viewSize) : boardNode(board), view(viewSize) {}

    void changeListTouch(const Touch& touch, ChangeTouch kind);
    void clearTouches() { touches.clear(); }
    bool hasOneTouch() const { return touches.size() == 1; }
    /// Pans or pinches. False for a step so small that the finger counts as resting.
    bool follow(const Touch& touch);
    /// Lets a board that was panned run on, and then pulls it back into view.
    void fling();
    void turnWheel(float steps);

    /// After the wait, eases the whole board back between the bars; without one, puts it there at once.
    void scaleToFitScreen(float wait);
    /// The zoom that opens a game.
    void zoomTo(float scale, float wait, std::function<void()> onArrival);
    void shake();

private:
    /// A finger that came down on the board.
    struct TouchRecord {
        int id = 0;
        Vec2 location;
    };

    float getSpan() const { return (touches[0].location - touches[1].location).length(); }
    bool pan(Vec2 step);
    void pinch(const Touch& touch);
    void shift(Vec2 step) { boardNode.setPosition(boardNode.getPosition() + step); }
    void zoomBy(float factor);
    void checkBound();

    Node& boardNode;
    Size view;
    std::vector<TouchRecord> touches;
    std::optional<Vec2> flingVector;
    Vec2 pinchCentre;
    /// The point of the board that stays under `pinchCentre`.
    Vec2 pinchAnchor;
    float pinchDistance = 0;
};

} // namespace kavrin
