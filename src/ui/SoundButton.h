#pragma once

#include "ui/BaseButton.h"

namespace kavrin {

class BaseGUI;

/// A screen's sound button: it shows whether sound is on, wherever that was last changed.
class SoundButton {
public:
    /// Adds the button to the screen. `folder` goes in front of the two pictures' names.
    BaseButton& addTo(BaseGUI& screen, ButtonId id, From pictureSource, std::string_view pictureFolder = {});
    BaseButton& getButton() const { return *button; }

    /// Flips the sound setting and stores it.
    void toggle();

private:
    std::string currentPicture() const;
    void refresh();

    BaseButton* button = nullptr;
    From source = From::Sheet;
    std::string folder;
};

} // namespace kavrin
