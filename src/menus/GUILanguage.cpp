/*
 * Shows a title with a column of flags and OK below it; a flag switches the language at once, and
 * OK stores the current one and opens the lobby, even when no flag was pressed.
 */
#include "menus/GUILanguage.h"

#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "ui/GameText.h"

namespace kavrin {

void GUILanguage::initGUI() {
    const Size view = getContentSize();
    addBackground("lobby_background.png", From::File);
    addImage("logo.png", view.at(0.5f, 0.91f), From::File)->setScale(0.55f);

    title = add<GameText>(localizedString("CHOOSE_LANGUAGE"), 24);
    title->setWrapWidth(0.9f * view.width);
    title->setPosition(view.at(0.5f, 0.8f));

    flags.addTo(*this, kFirstFlagId, [this](float language, float height) {
        // The flags stand 1.5 heights apart: with a height of 40, the first is 80 below the title
        // and the second 140.
        return title->getPosition() - Vec2{0, 50 + 1.5f * height * (language + 0.5f)};
    });

    BaseButton* ok = addButton(kOkId, "btnOk.png", From::Sheet);
    ok->setPosition(flags.getPlace(LanguageFlags::kCount - 1) - Vec2{0, 1.5f * ok->getHeight()});
}

void GUILanguage::onButtonRelease(int id, const Touch& /*touch*/) {
    if (id == kOkId) {
        store(keys::language, currentLanguage());
        flushSettings();
        Navigation::showLobby();
    } else {
        flags.choose(id - kFirstFlagId);
        title->setText(localizedString("CHOOSE_LANGUAGE"));
    }
}

} // namespace kavrin
