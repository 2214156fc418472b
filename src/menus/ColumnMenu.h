#pragma once

#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace kavrin {

/// What the lobby and the mini-game menu share: buttons that drop into the top right corner, and a column of entries
/// that slides in from the left, on every show.
class ColumnMenu : public BaseGUI {
public:
    void showGUI(Node* parentNode, bool dim) override;

protected:
    static constexpr int kBackId = 1;
    static constexpr int kSoundId = 2;
    static constexpr float kSlideDistance = 400;

    ColumnMenu();

    /// Adds the background, Back and the sound switch, and loads the effects that the games behind the menu play.
    void buildFrame();
    /// Stands a button to the left of those in the corner.
    void addToCorner(BaseButton& button);
    /// Adds the button in the top left corner.
    BaseButton& addGamesButton(ButtonId id);

    void addToColumn(BaseButton& entry) { column.push_back(&entry); }
    /// From the centre of one entry to the next: `looseness` heights for three entries, less for more.
    float getColumnPitch(float looseness) const;
    void layOutColumn(float top, float pitch);

    void onButtonRelease(int id, const Touch& touch) override;

private:
    SoundButton sound;
    float cornerY = 0;
    std::vector<BaseButton*> corner;
    std::vector<BaseButton*> column;
};

} // namespace kavrin
