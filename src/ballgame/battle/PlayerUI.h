#pragma once

#include "core/PlayerInfo.h"
#include "ui/GameImage.h"
#include "ui/GameText.h"

namespace kavrin {

/// The panel with one side's name and record. `SelfUI` and `OtherUI` arrange it.
class PlayerUI : public Node {
public:
    void setInfo(const PlayerInfo& player);

    void ready() { readyIcon->setVisible(true); }
    void newGame() { readyIcon->setVisible(false); }

protected:
    PlayerUI(Size size, float fontSize);

    /// Stacks the four texts downwards from the name.
    void placeTexts(Vec2 namePlace, float spacing, Vec2 textAnchor);

    Ref<GameImage> avatar;
    Ref<GameImage> readyIcon;

private:
    Ref<GameText> nameText;
    Ref<GameText> ticketText;
    Ref<GameText> winText;
    Ref<GameText> loseText;
};

/// The player's panel, with the avatar beside the texts.
class SelfUI : public PlayerUI {
public:
    SelfUI();
};

/// The computer's narrow panel, which has no room for the avatar.
class OtherUI : public PlayerUI {
public:
    explicit OtherUI(float width);
};

} // namespace kavrin
