/*
 * Builds the panel in two steps: the base constructor creates the plate, the images and four empty
 * texts, and then the constructor of SelfUI or OtherUI places them. setInfo changes only what they
 * show.
 */
#include "ballgame/battle/PlayerUI.h"

#include "ballgame/battle/BattleLook.h"

#include <fmt/core.h>

namespace kavrin {

PlayerUI::PlayerUI(Size size, float fontSize) {
    setContentSize(size);
    BattleLook::addPlate(*this, size, size.centre());
    avatar = add<GameImage>("rank_1.png", From::File);
    for (Ref<GameText>* text : {&nameText, &ticketText, &winText, &loseText})
        *text = add<GameText>("", fontSize);
    readyIcon = add<GameImage>("iconReady.png", From::File);
}

void PlayerUI::placeTexts(Vec2 namePlace, float spacing, Vec2 textAnchor) {
    Vec2 place = namePlace;
    for (const auto& text : {nameText, ticketText, winText, loseText}) {
        text->setAnchorPoint(textAnchor);
        text->setPosition(place);
        place.y -= spacing;
    }
}

void PlayerUI::setInfo(const PlayerInfo& player) {
    nameText->setText(player.name);
    ticketText->setText(fmt::format("Ticket: {}", player.tickets));
    winText->setText(fmt::format("Win: {}({}%)", player.wins, player.getRateWin()));
    loseText->setText(fmt::format("Lose: {}", player.losses));
    avatar->setImage(player.getAvatar(), From::File);
}

SelfUI::SelfUI() : PlayerUI({200, 100}, 15) {
    avatar->setPosition(0.7f * avatar->getWidth(), getContentSize().height / 2);
    readyIcon->setPosition(avatar->getPosition());
    // The texts start 1.4 avatar widths from the panel's left edge. The width is that of the
    // picture loaded at construction; a later setInfo does not move them.
    placeTexts(avatar->getPosition() + Vec2{0.7f * avatar->getWidth(), 0.5f * avatar->getHeight()}, 20, {0, 0.5f});
}

// The height is five spacings of 17, so the lines stand at 68, 51, 34 and 17 with equal margins
// above and below.
OtherUI::OtherUI(float width) : PlayerUI({width, 85}, 12) {
    constexpr float kSpacing = 17;
    avatar->setVisible(false);
    readyIcon->setPosition(getContentSize().centre());
    placeTexts({width / 2, 4 * kSpacing}, kSpacing, kCentre);
}

} // namespace kavrin
