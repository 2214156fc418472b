#pragma once

#include "ui/BaseGUI.h"
#include "ui/ScorePanel.h"
#include "ui/SoundButton.h"

namespace kavrin {

class NewNumberOverlay;

/// What the screens of the drop and pop games share: Back and sound buttons, score and best panels, a black frame
/// behind the board, the celebration of a new number, and an entrance on every show.
class NumberScreen : public BaseGUI {
public:
    enum class Button { Back = 1, Sound = 2 };

    void showNewNumber(int number, Vec2 position, float scale);

    /// The board calls this at the input that starts a turn: from then on what the turn stores stays off the disk.
    void beginTurn() { turnWrite.open(); }
    /// And this once the turn is stored whole, score, best and board: it reaches the file in one write.
    void endTurn();

protected:
    using Easing = Action (*)(Action);

    /// The share of the view's height that a board leaves free below itself.
    static constexpr float kBottomMarginShare = 0.11f;
    static constexpr ScorePanel::Style kPanelStyle{.size = {120, 45}, .captionSize = 15, .valueSize = 22};

    /// Builds the two buttons; Back is still to be placed, and the sound button after it.
    void addButtons();
    /// It fades in on every show.
    void addBoardFrame(Rect area);
    /// Slides the node to its place from `offset` further on. Its place is where it stood before its first slide.
    void moveEffect(Node& node, Vec2 offset, float wait, Easing easing);

    /// Clicks, and acts on Back and Sound.
    void onButtonRelease(int id, const Touch& touch) override;

    BaseButton* backButton = nullptr;
    SoundButton soundButton;
    Ref<ScorePanel> scorePanel;
    Ref<ScorePanel> bestPanel;
    Ref<NewNumberOverlay> newNumberOverlay;

private:
    std::map<const Node*, Vec2> restPlaces;
};

} // namespace kavrin
