#pragma once

#include "arcade/bubble/BubbleRules.h"
#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class BubbleBoardView;

/// Leads a newcomer to the bubble game through four moves, one touch at a time, with toasts and a pointing hand.
class BubbleTutorial : public Node {
public:
    BubbleTutorial(const BubbleBoardView& boardView, std::function<void()> onFinished);

    /// The first hint waits for `showTutorial`, so that it is not spent behind the opening dialog.
    void start();
    void showTutorial();
    void stop();

    /// The one cell that takes a touch; none while the tutorial is not running.
    std::optional<PointGame> getWantedCell() const;
    /// Where the hand points in the scene, while it shows.
    std::optional<Vec2> getFingertip() const;

    /// The wanted cell was touched, with that outcome.
    void onTouched(BubbleTouch outcome);
    void onTurnEnded();

private:
    void advance();
    void setPosIconHand(PointGame cell);
    void hideHint();

    const BubbleBoardView& board;
    std::function<void()> finish;
    Ref<Sprite> hand;
    std::optional<std::size_t> tutorialStep;
};

} // namespace kavrin
