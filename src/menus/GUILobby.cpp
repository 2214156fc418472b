/*
 * Builds the main menu and turns button ids into screens. The build makes a hidden button for each
 * mode in kModePictures, then shows and lines up the unlocked ones. A release goes through
 * onButtonRelease(), which handles the fixed buttons and passes other ids to openMode() as a
 * LobbyMode. Modes with a top list go on to GUITop through openPanel(), while the battle has its
 * own path that asks for a ticket.
 */
#include "menus/GUILobby.h"

#include "ballgame/battle/GUILineBattle.h"
#include "core/Ads.h"
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "menus/GUIRemoveApp.h"
#include "menus/GUISetting.h"
#include "menus/GUITop.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr float kColumnLooseness = 1.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.3f;
constexpr float kOldEditionChance = 0.2f;
/// A player with a lower best score has hardly played this edition.
constexpr int kNewcomerScore = 5;
constexpr int kRaceTarget = 120;
constexpr int kRaceSeconds = 130;

constexpr std::pair<LobbyMode, const char*> kModePictures[]{
    {LobbyMode::Normal, "btnNormal.png"}, {LobbyMode::Time, "btnTime.png"},   {LobbyMode::OldLook, "btnOldVersion.png"},
    {LobbyMode::Block, "btnBlock.png"},   {LobbyMode::Extra, "btnExtra.png"}, {LobbyMode::Level, "btnLevel.png"},
    {LobbyMode::Battle, "btnBattle.png"},
};

void openPanel(ScoreMode mode, const char* eventValue) {
    JNIUtils::sendEvent("show_gui", eventValue);
    GUIManager::getInstance().removeAllGui();
    gui<GUITop>().showTop(mode);
}

} // namespace

// Build

void GUILobby::initGUI() {
    buildFrame();
    addToCorner(*addButton(Button::Settings, "btnSetting.png", From::Sheet));
    // A copy from build time: openSettings() sets showSetting2 but not this flag, so later shows
    // of this lobby still pulse.
    advertiseSettings = !game->showSetting2;

    title = add<GameText>(localizedString("CHOOSE_TYPE"), 18);
    title->setWrapWidth(0.6f * getContentSize().width);
    addModeButtons();
    addGamesButton(Button::MiniGames);

    JNIUtils::crashlyticSetString("LobbyGUI", "End Init");
    mentionOldEdition();
}

// Locked modes get a button too, hidden and outside the column, so that getButton() finds one for
// whatever unlockedModes() returns. A new LobbyMode therefore needs a line in kModePictures.
void GUILobby::addModeButtons() {
    for (const auto& [mode, picture] : kModePictures)
        addButton(mode, picture, From::File)->setVisible(false);

    const std::vector<LobbyMode> unlocked = unlockedModes(*game);
    for (const LobbyMode mode : unlocked) {
        getButton(mode)->setVisible(true);
        addToColumn(*getButton(mode));
    }

    const BaseButton& settings = *getButton(Button::Settings);
    // The pitch depends on the number of entries, so the column has to be filled first.
    const float pitch = getColumnPitch(kColumnLooseness);
    // Puts the middle of the entries at 0.55 of the height, with the title one pitch above the
    // first. For three entries the title stands 2 pitches above that line and the entries at +1, 0
    // and -1. The min() below keeps the title at least one button height under the settings
    // button.
    const float centred = 0.55f * getContentSize().height + pitch * static_cast<float>(unlocked.size() + 1) / 2;
    title->setPositionY(std::min(centred, settings.getPositionY() - settings.getHeight()));
    layOutColumn(title->getPositionY() - pitch, pitch);
}

void GUILobby::mentionOldEdition() {
    // The dialog needs the old package on the device. A high score of 4 then brings it whatever
    // the draw, one of 5 or more only with a draw below 0.2.
    if (JNIUtils::checkInstallApp(build::kOldPackageId) &&
        (GameUtility::getRandom() < kOldEditionChance || game->highscore < kNewcomerScore))
        GUIManager::getInstance().showGui(gui<GUIRemoveApp>());
}

// Show

void GUILobby::showGUI(Node* parentNode, bool dim) {
    ColumnMenu::showGUI(parentNode, dim);
    moveHorizontal(*title, getContentSize().width / 2, -kSlideDistance, 0);
    if (advertiseSettings)
        getButton(Button::Settings)
            ->getImage()
            .getImg()
            .runAction(forever(sequence(scaleTo(kPulseTime, kPulseScale), scaleTo(kPulseTime, 1))));
}

void GUILobby::updateLocalize() {
    title->setText(localizedString("CHOOSE_TYPE"));
}

// Input

void GUILobby::onButtonRelease(int id, const Touch& touch) {
    JNIUtils::crashlyticSetString("LobbyGUI", "On Button Release " + GameUtility::toString(id));
    logDebug("button lobby release 1");
    startAds(AdEdition::Main);

    // The id need not be a Button: a mode's id matches no case and reaches openMode(). Mode ids
    // must therefore stay off 1, 2, 7 and 19.
    switch (Button{id}) {
    case Button::Quit:
    case Button::Sound:
        return ColumnMenu::onButtonRelease(id, touch);
    case Button::Settings:
        return openSettings();
    case Button::MiniGames:
        return Navigation::showMiniGames();
    }
    openMode(LobbyMode{id});
}

void GUILobby::onBackKey() {
    game->endGame();
}

void GUILobby::openMode(LobbyMode mode) {
    switch (mode) {
    case LobbyMode::Normal:
        // Normal and OldLook open the same list; this flag tells them apart when GUITop::play()
        // picks the game screen. The other modes can leave it alone, as play() reads it for Normal
        // only.
        gui<GUITop>().setOldLookEntry(false);
        return openPanel(ScoreMode::Normal, "0");
    case LobbyMode::Time:
        return openPanel(ScoreMode::Time, "1");
    case LobbyMode::OldLook:
        gui<GUITop>().setOldLookEntry(true);
        return openPanel(ScoreMode::Normal, "3");
    case LobbyMode::Extra:
        store(keys::showNew, true);
        flushSettings();
        return openPanel(ScoreMode::Extra, "4");
    case LobbyMode::Level:
        return openPanel(ScoreMode::Level, "5");
    case LobbyMode::Block:
        return openPanel(ScoreMode::Block, "6");
    case LobbyMode::Battle:
        return openBattle();
    }
}

void GUILobby::openSettings() {
    GUIManager::getInstance().showGui(gui<GUISetting>());
    game->showSetting2 = true;
    store(keys::showSetting2, true);
    store(keys::showSetting, true);
    flushSettings();
}

void GUILobby::openBattle() {
    if (game->selfPlayer.tickets < 1) {
        gui<GUIDialog>().showGUI(localizedString("VIEW_REWARD"), JNIUtils::showRewardedAds, false);
        return;
    }
    GUIManager::getInstance().showGui(gui<GUILineBattle>());
    gui<GUILineBattle>().joinRoom(kRaceTarget, kRaceSeconds);
}

} // namespace kavrin
