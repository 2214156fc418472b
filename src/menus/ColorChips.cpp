/*
 * Shows the chips of two shelves as ball buttons with plus or minus markers. `addTo` measures the
 * panel and creates the buttons once, and must come before any layout. After that a move changes
 * only the shelves, and the layout is derived from them again; the game's own colour map is read
 * but not written.
 */
#include "menus/ColorChips.h"

#include "core/GameClient.h"
#include "core/Localization.h"
#include "ui/Toast.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

constexpr int kMarkerZ = 10;
/// In chip spacings. Any further right, and the last marker would leave the view.
constexpr Vec2 kMarkerOffset{0.33f, 0.4f};
constexpr float kToastTime = 4;

} // namespace

void ColorChips::addTo(BaseGUI& screen, int firstId, const GameImage& panel) {
    const float width = panel.getRealWidth();
    // Seven places share 85% of the panel, starting 14.5% in from its left edge: a width of 700
    // gives a spacing of 85.
    chipSpacing = 0.85f * width / ColorShelves::kShelfSize;
    chipOriginX = panel.getPositionX() - width / 2 + 0.145f * width;
    middleY = panel.getPositionY();
    shelfOffset = 0.26f * panel.getRealHeight();

    for (int i = 0; i < ColorShelves::kChipCount; ++i) {
        chips[i] = {screen.addButton(firstId + i, make<GameImage>()), make<Sprite>()};
        screen.addChild(chips[i].marker, kMarkerZ);
        chips[i].button->addTouchArea(chips[i].marker);
    }
    reset();
}

void ColorChips::reset() {
    shelves.fill(game->colorMap);
    layOut();
}

void ColorChips::move(int chip) {
    if (shelves.move(chip))
        layOut();
    else
        Toast::makeToast(kToastTime, localizedString(shelves.isOnBoard(chip) ? "FULL_IN_STORE" : "FULL_IN_BOARD"));
}

void ColorChips::layOut() {
    // A move renumbers other chips too, so all of them are drawn again.
    for (int i = 0; i < ColorShelves::kChipCount; ++i) {
        const bool onBoard = shelves.isOnBoard(i);
        // The half puts the ball in the middle of its place.
        const Vec2 place{chipOriginX + (static_cast<float>(shelves.getPlace(i)) + 0.5f) * chipSpacing,
                         getShelfY(onBoard)};
        GameImage& ball = chips[i].button->getImage();
        ball.setImage(fmt::format("lineBall_{}_{}.png", game->getBallSkin(), shelves.getColor(i)), From::File);
        ball.setPosition(place);

        Sprite& marker = *chips[i].marker;
        marker.setPicture(sheetFrame(onBoard ? "iconMinus.png" : "iconPlus.png"));
        marker.setContentSize(Size{chipSpacing, chipSpacing} * 0.3f);
        marker.setPosition(place + kMarkerOffset * chipSpacing);
    }
    applyBallSize();
}

void ColorChips::applyBallSize() {
    for (const Chip& chip : chips) {
        chip.button->getImage().setWidth(chipSpacing * game->scaleBall);
        chip.button->getImage().setHeight(chipSpacing * game->scaleBall);
    }
}

} // namespace kavrin
