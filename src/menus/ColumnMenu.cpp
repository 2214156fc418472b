/*
 * Builds the shared frame of a menu with a row of corner buttons and a central column of entries.
 * `buildFrame` comes first, as it sets the corner height and the first button that later ones line
 * up against. The column must be filled before its pitch is asked for, and is laid out before
 * `showGUI` slides everything in.
 */
#include "menus/ColumnMenu.h"

#include "core/JNIUtils.h"
#include "skeleton/SkeletalEffects.h"

namespace kavrin {

namespace {

constexpr float kCornerStagger = 0.1f;
constexpr float kColumnWait = 0.1f;
constexpr float kColumnStagger = 0.05f;
constexpr float kTighteningPerEntry = 0.075f;

} // namespace

ColumnMenu::ColumnMenu() {
    enableBackKey();
}

void ColumnMenu::buildFrame() {
    JNIUtils::crashlyticSetString("LobbyGUI", "Start Init");
    addBackground("lobby_background.png", From::File);
    for (const char* effect : {"StarTimer", "no_top", "tile_light", "fire_work"})
        loadEffect(effect);
    loadEffectFrom("Chest", "Chest");

    corner.push_back(addBackButton(From::Sheet));
    cornerY = corner.front()->getPositionY();
    addToCorner(sound.addTo(*this, kSoundId, From::Sheet));
}

void ColumnMenu::addToCorner(BaseButton& button) {
    // Each button stands beside the last one added, so the order of calls is the order from right
    // to left.
    button.placeLeftOf(*corner.back());
    corner.push_back(&button);
}

BaseButton& ColumnMenu::addGamesButton(ButtonId id) {
    BaseButton& button = *addButton(id, "iconGame.png", From::File);
    // Level with the corner buttons but not one of them, so it does not slide in with them.
    button.setPosition(0.6f * button.getWidth(), cornerY);
    return button;
}

float ColumnMenu::getColumnPitch(float looseness) const {
    // With looseness 1.5, five entries stand 1.5 - 0.075 * 2 = 1.35 button heights apart, three
    // exactly 1.5.
    return (looseness - kTighteningPerEntry * (static_cast<float>(column.size()) - 3)) * column.front()->getHeight();
}

void ColumnMenu::layOutColumn(float top, float pitch) {
    for (std::size_t i = 0; i < column.size(); ++i)
        column[i]->setPosition(getContentSize().width / 2, top - pitch * static_cast<float>(i));
}

void ColumnMenu::showGUI(Node* parentNode, bool dim) {
    BaseGUI::showGUI(parentNode, dim);
    for (std::size_t i = 0; i < corner.size(); ++i)
        moveVertical(corner[i]->getImage(), cornerY, kSlideDistance, kCornerStagger * static_cast<float>(i));
    // The target is the same centre line that `layOutColumn` uses.
    for (std::size_t i = 0; i < column.size(); ++i)
        moveHorizontal(column[i]->getImage(), getContentSize().width / 2, -kSlideDistance,
                       kColumnWait + kColumnStagger * static_cast<float>(i));
}

void ColumnMenu::onButtonRelease(int id, const Touch& /*touch*/) {
    if (id == kBackId)
        onBackKey();
    else if (id == kSoundId)
        sound.toggle();
}

} // namespace kavrin
