/*
 * Adds one flag button per language and keeps the pointers in language order, so that a language
 * number finds its flag for the frame.
 */
#include "menus/LanguageFlags.h"

#include "core/GameClient.h"
#include "core/Localization.h"

#include <fmt/core.h>

namespace kavrin {

void LanguageFlags::addTo(BaseGUI& screen, int firstId, const std::function<Vec2(float, float)>& place) {
    for (int language = 0; language < kCount; ++language) {
        BaseButton* flag = screen.addButton(firstId + language, fmt::format("flag_{}.png", language), From::File);
        // The button has to exist first, because `place` needs its height.
        flag->setPosition(place(static_cast<float>(language), flag->getHeight()));
        flags.push_back(flag);
    }
    // Starts on language 0, whose flag must already be in the list.
    frame = screen.addImage("iconCircle.png", getPlace(0), From::File);
}

void LanguageFlags::choose(int language) {
    mark(language);
    changeLanguage(language);
    game->tutorialTable = makeTutorialTable();
}

} // namespace kavrin
