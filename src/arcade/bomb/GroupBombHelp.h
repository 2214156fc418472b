#pragma once

#include "arcade/bomb/BombText.h"
#include "core/PointGame.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/Button.h"

#include <array>

namespace kavrin {

/// What a step of the bomb finder's tutorial asks for.
enum class HelpType { Open = 0, Flag = 1, Read = 2 };

/// One step of the bomb finder's tutorial.
struct BombHelpStep {
    PointGame cell;
    HelpType type = HelpType::Read;
    std::string_view text;
    /// Seconds before the guidance shows.
    float wait = 0;
    /// The bubble stands to the right of the cell, for want of room on its left.
    bool onRight = false;
};

/// The bomb finder's tutorial: it points at one cell after another, and allows only what it asks for.
class GroupBombHelp : public Node {
public:
    /// Gives the place of a cell in the scene.
    using CellLocator = std::function<Vec2(PointGame)>;

    GroupBombHelp(CellLocator locator, std::function<void()> whenFinished);

    /// Shows nothing and allows nothing until the first `advance`.
    void rewind();
    /// Goes on to the next step, or finishes after the last.
    void advance();
    /// None before the first.
    const BombHelpStep* getStep() const;
    const NineSlice& getBubble() const { return *bubble; }
    /// Anything goes while the tutorial is hidden.
    bool checkCanAction(int row, int column, HelpType type) const;

private:
    void hideHelp();
    void showHelp(const BombHelpStep& shown);
    void showBubble(const BombHelpStep& shown, Vec2 target);
    // These three take their place in the overlay's own coordinates.
    void showHandTap(Vec2 place, float wait);
    void showHandHold(Vec2 place, float wait);
    void showRect(Vec2 place, float wait);
    void actionNext();
    static void effectTouch(Node& ripple);

    CellLocator locate;
    std::function<void()> onFinished;
    int step = -1;

    Ref<Sprite> highlight;
    std::array<Ref<Sprite>, 3> ripples;
    Ref<NineSlice> bubble;
    Ref<BombText> bubbleText;
    Ref<Button> nextButton;
    Ref<Sprite> hand;
};

} // namespace kavrin
