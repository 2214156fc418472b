/*
 * Keeps a button's picture in step with the shared `game->music` flag, which is read afresh when
 * the button is added, at each show of the screen and after a toggle.
 */
#include "ui/SoundButton.h"

#include "core/GameClient.h"
#include "core/Keys.h"
#include "ui/BaseGUI.h"

namespace kavrin {

// Must run before toggle() or getButton(), which dereference `button`. The folder is set before
// currentPicture() reads it, and the callback holds `this`, so this object must outlive the
// screen's shows.
BaseButton& SoundButton::addTo(BaseGUI& screen, ButtonId id, From pictureSource, std::string_view pictureFolder) {
    source = pictureSource;
    folder = pictureFolder;
    button = screen.addButton(id, currentPicture(), source);
    screen.onEveryShow([this] { refresh(); });
    return *button;
}

void SoundButton::toggle() {
    game->music = !game->music;
    refresh();
    store(keys::music, game->music);
    flushSettings();
}

std::string SoundButton::currentPicture() const {
    return folder + (game->music ? "btnSoundOn.png" : "btnSoundOff.png");
}

void SoundButton::refresh() {
    button->getImage().getImg().setPicture(findPicture(currentPicture(), source));
}

} // namespace kavrin
