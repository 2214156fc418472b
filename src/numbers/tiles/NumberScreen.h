#pragma once

#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace kavrin {

class NewNumberOverlay;
class ScorePanel;

/// What the screens of the drop and pop games share: Back and sound buttons, score and best panels, a black frame
/// behind the board, the celebration of a new number, and an entrance on every show.
class NumberScreen : public BaseGUI {
public:
    enum class Button { Back = 1, Sound = 2 };

    void showNewNumber(int number, Vec2 position, float scale);

protected:
    using Easing = Action (*)(Action);

    /// The share of the view's height that a board leaves free below itself.
    static constexpr float kBottomMarginShare = 0.11f;

    /// Builds the two buttons; Back is still to be placed, and the sound button after it.
    void addButtons();
    Ref<ScorePanel> addPanel(std::string_view pictureFile, std::string_view caption);
    void addBoardFrame();
    /// On every show the node slides to where it stands now, from `offset` further on.
    void addEntrance(Node& node, Vec2 offset, float wait, Easing easing);

    /// Clicks, and acts on Back and Sound.
    void onButtonRelease(int id, const Touch& touch) override;

    BaseButton* backButton = nullptr;
    SoundButton soundButton;
    Ref<ScorePanel> scorePanel;
    Ref<ScorePanel> bestPanel;
    Ref<Sprite> boardFrame;
    Ref<NewNumberOverlay> newNumberOverlay;
};

} // namespace kavrin
