/*
 * Lays out the settings from top to bottom and applies choices as they are made. The add functions
 * hand a falling y from section to section; showGUI() then brings the controls in line with the
 * game state, which other screens may have changed. Releases are told apart by id range, while the
 * slider is polled. confirm() is where colours, ball size and language are stored.
 */
#include "menus/GUISetting.h"

#include "core/GameClient.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "engine/widgets/Slider.h"
#include "menus/GUILobby.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

/// A view narrower than this keeps clear of a notch at its top.
constexpr float kTallViewShape = 0.55f;
constexpr float kFlagSpacing = 120;
constexpr float kSliderPollInterval = 0.02f;

} // namespace

GUISetting::GUISetting() {
    enableBackKey();
}

// Build

void GUISetting::initGUI() {
    const Size view = getContentSize();
    addBackground("lobby_background.png", From::File);
    // A view of 480 x 1040 has the shape 0.46 and starts at 0.92 of its height; one of 480 x 800
    // has 0.6 and starts at 0.97.
    float y = (view.width / view.height >= kTallViewShape ? 0.97f : 0.92f) * view.height;
    y = addSkins(y);
    y = addColors(y);
    y = addBallSize(y);
    addAnimationAndLanguage(y);
}

float GUISetting::addSkins(float y) {
    addTitle("CHOOSE_TYPE_BALL", y);
    const auto panel = addImage("bgBall.png", {getContentSize().width / 2, y - 70}, From::Sheet);
    panel->setWidth(0.95f * getContentSize().width);

    float x = panel->getPositionX() - panel->getRealWidth() / 2;
    for (int skin = 0; skin < GameClient::kSkinCount; ++skin) {
        BaseButton* button = addButton(kFirstSkinId + skin, fmt::format("btnBall_{}.png", skin), From::Sheet);
        const float width = button->getWidth();
        // x is the right edge of the current button, and the room left over is split into equal
        // gaps, one more than there are skins. With five buttons of 56 on a panel of 400, the gap
        // would be 120 / 6 = 20 and the first centre 48 from the panel's edge.
        x += (panel->getRealWidth() - GameClient::kSkinCount * width) / (GameClient::kSkinCount + 1) + width;
        button->setPosition(x - width / 2, panel->getPositionY());
    }
    skinMarker = add<GameImage>("iconSelect.png", From::Sheet);
    return panel->getPositionY() - 80;
}

float GUISetting::addColors(float y) {
    const float width = getContentSize().width;
    addTitle("CHOOSE_COLOR_BALL", y);
    const auto panel = add<GameImage>("bgSelect.png", From::Sheet);
    panel->setScale(width / panel->getWidth());
    panel->setPosition(width / 2, y - 10 - 0.6f * panel->getRealHeight());

    chips.addTo(*this, kFirstChipId, *panel);
    addCaption("BOARD", {0.02f * width, chips.getShelfY(true)}, 0);
    addCaption("STORE", {0.02f * width, chips.getShelfY(false)}, 0);
    return panel->getPositionY() - 0.8f * panel->getRealHeight();
}

float GUISetting::addBallSize(float y) {
    addTitle("RESIZE_BALL", y);
    slider = add<Slider>(findPicture("bgProgressEvent.png", From::File), findPicture("progressEvent.png", From::File),
                         findPicture("dot.png", From::File));
    slider->setRange(GameClient::kSmallestBall, GameClient::kLargestBall);
    slider->setPosition(getContentSize().width / 2, y - 30);
    return slider->getPositionY() - 50;
}

void GUISetting::addAnimationAndLanguage(float y) {
    const float width = getContentSize().width;
    BaseButton* box = addButton(kAnimationId, "noSelect.png", From::Sheet);
    box->getImage().getImg().setScale(1.3f);
    box->setPosition(0.2f * width, y);
    checkMark = addImage("iconAutoSelect.png", box->getPosition(), From::Sheet);
    addCaption("SHOW_ANIMATION", box->getPosition() + Vec2{30, 0}, 0);

    addTitle("CHOOSE_LANGUAGE", y - 1.1f * box->getHeight());
    flags.addTo(*this, kFirstFlagId, [width, y](float language, float height) {
        // The 1.5 centres four flags: languages 0 to 3 stand at -180, -60, 60 and 180 from the
        // middle.
        return Vec2{width / 2 + (language - 1.5f) * kFlagSpacing, y - 25 - 1.5f * height};
    });

    BaseButton* ok = addButton(kOkId, "btnOk.png", From::Sheet);
    ok->setPosition(width / 2, flags.getPlace(0).y - 1.2f * ok->getHeight());
}

void GUISetting::addCaption(const char* key, Vec2 place, float anchorX) {
    const auto label = add<GameText>(localizedString(key), 20);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(place);
    // The key is kept as a pointer for chooseLanguage(), so it has to outlive the screen, as a
    // string literal does.
    captions.push_back({key, label});
}

void GUISetting::addTitle(const char* key, float y) {
    addCaption(key, {getContentSize().width / 2, y}, 0.5f);
}

// Show

void GUISetting::showGUI(Node* parentNode, bool dim) {
    BaseGUI::showGUI(parentNode, dim);
    // The game screens change skin and ball size too.
    markSkin();
    chips.layOut();
    // Has to be done before the first poll: followSlider() copies the slider into game->scaleBall,
    // so a slider not yet set would overwrite the player's size.
    slider->setValue(game->scaleBall);
    checkMark->setVisible(game->showAnimation2);
    flags.mark(currentLanguage());
    schedule("slider", kSliderPollInterval, [this] { followSlider(); });
}

void GUISetting::markSkin() {
    // With the old look chosen, no skin is marked.
    skinMarker->setVisible(game->typeBallNew != GameClient::kOldLookSkin);
    skinMarker->setPosition(getButton(kFirstSkinId + game->getBallSkin())->getPosition());
}

void GUISetting::followSlider() {
    game->scaleBall = slider->getValue();
    chips.applyBallSize();
}

// Input

void GUISetting::onButtonRelease(int id, const Touch& /*touch*/) {
    // Tested from the highest range down: 42 is flag 2, 25 is chip 5 and 3 is skin 3. The ranges
    // have room for 20 chips and 10 skins; more would run into the next ids.
    if (id >= kFirstFlagId)
        chooseLanguage(id - kFirstFlagId);
    else if (id >= kFirstChipId)
        chips.move(id - kFirstChipId);
    else if (id == kAnimationId)
        toggleAnimations();
    else if (id == kOkId)
        confirm();
    else
        chooseSkin(id - kFirstSkinId);
}

void GUISetting::onBackKey() {
    GUIManager::getInstance().removeFromListGui(*this);
}

void GUISetting::chooseSkin(int skin) {
    game->typeBallNew = skin;
    store(keys::typeBallNew, skin);
    flushSettings();
    markSkin();
    chips.reset();
}

void GUISetting::toggleAnimations() {
    game->showAnimation2 = !game->showAnimation2;
    checkMark->setVisible(game->showAnimation2);
    store(keys::showAnimation2, game->showAnimation2);
    store(keys::showAnimation, game->showAnimation2);
    flushSettings();
}

void GUISetting::chooseLanguage(int language) {
    // Comes first, since the texts below are looked up in the language it sets.
    flags.choose(language);
    for (const Caption& caption : captions)
        caption.label->setText(localizedString(caption.key));
    // The lobby beneath is not rebuilt, so its title would otherwise stay in the former language.
    gui<GUILobby>().updateLocalize();
}

void GUISetting::confirm() {
    // Without a colour map nothing is stored, yet the screen still closes.
    if (const auto colorMap = chips.getShelves().getColorMap()) {
        game->colorMap = *colorMap;
        store(keys::arrayBall, joinInts(game->colorMap));
        store(keys::scaleBall, game->scaleBall);
        store(keys::language, currentLanguage());
        flushSettings();
    }
    onBackKey();
}

} // namespace kavrin
