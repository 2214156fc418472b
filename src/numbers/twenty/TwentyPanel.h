#pragma once

#include "numbers/tiles/Celebration.h"
#include "ui/BaseGUI.h"

namespace kavrin {

class GroupNumber;

/// The twenty game's celebration of a threshold: it shows the number reached, and the one that now leaves the game.
class TwentyPanel : public Celebration {
public:
    /// The OK button is one of the screen's, with the given id.
    TwentyPanel(BaseGUI& screen, ButtonId okId);

    /// The badge rises from a tile at `from`, whose side is `side` points.
    void showNewNumber(int number, int clearCount, Vec2 from, float side);
    /// The badge flies to `home`, and `then` runs once the panel has closed.
    void hideNewNumber(Vec2 home, std::function<void()> then);
    void dismiss() override;

private:
    void showDeleteNumber(int clearCount);

    GroupNumber& flyingBadge;
    Ref<GroupNumber> clearBadge;
    Ref<Sprite> cross;
    BaseButton* okButton;
};

} // namespace kavrin
