/*
 * Builds the column of small games and starts the one that is pressed. Ids pass unchanged from a
 * button through onButtonRelease() to open(), which picks a play method. Those methods share an
 * order: load the game's state where the menu does so, clear the screens, show the game and report
 * the event. Bomb, Block and Egg also count the play.
 */
#include "menus/GUIMinigames.h"

#include "arcade/block/GUIGame.h"
#include "arcade/bomb/GUIBomb.h"
#include "arcade/bubble/GUIBubble.h"
#include "arcade/egg/GUIEgg.h"
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/twenty/GUIGameTwenty.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr int kGamesButtonId = 19;
constexpr float kColumnLooseness = 1.8f;
constexpr float kCaptionDrop = 60;
constexpr Color kEntryOutline{1, 2, 106, 140};
constexpr int kMostCountedPlays = 12;

void closeMenu() {
    GUIManager::getInstance().removeAllGui();
}

// Pop and Drop use plain closeMenu() instead and leave interstitialTimer as it stands.
void closeMenuAndResetAdTimer() {
    game->interstitialTimer = 0;
    closeMenu();
}

// Stops at 12: a count of 11 becomes 12 and is stored, while a count of 12 is neither changed nor
// written. plays is a reference, so the game's own field moves together with the stored value.
void countPlay(int& plays, const IntKey& key) {
    if (plays < kMostCountedPlays)
        store(key, ++plays);
}

} // namespace

// Build

void GUIMinigames::initGUI() {
    buildFrame();
    addGamesButton(kGamesButtonId).setVisible(false);

    // Hidden, yet its place, one button height below Back, serves as the top of the column.
    BaseButton& block = *addButton(MiniGame::Block, "iconBlock.png", From::File);
    block.setPosition(getContentSize().width / 2, getButton(kBackId)->getPositionY() - block.getHeight());
    block.setVisible(false);

    addEntry(MiniGame::Pop, "iconPop.png", "Burst Tally");
    addEntry(MiniGame::Twenty, "icon24.png", "Quad Sum");
    addEntry(MiniGame::Bubble, "iconBubble.png", "Orb Link");
    addEntry(MiniGame::Drop, "iconDrop.png", "Tally Fall");
    addEntry(MiniGame::Bomb, "iconGameBomb.png", "Bomb Finder");
    // Comes after the addEntry() calls, since the pitch and the layout both work on the entries
    // added so far.
    layOutColumn(block.getPositionY(), getColumnPitch(kColumnLooseness));
}

void GUIMinigames::addEntry(MiniGame entry, std::string_view picture, std::string_view caption) {
    BaseButton& button = *addButton(entry, picture, From::File);
    addToColumn(button);

    Sprite& icon = button.getImage().getImg();
    // Lets the caption fade along with the icon that it is a child of.
    icon.setCascadeOpacity(true);
    const auto label = icon.add<GameText>(caption, 22);
    label->setOutline(kEntryOutline, 1);
    label->setPosition(icon.getContentSize().centre() - Vec2{0, kCaptionDrop});
}

// Input

void GUIMinigames::onButtonRelease(int id, const Touch& touch) {
    if (id == kBackId || id == kSoundId)
        ColumnMenu::onButtonRelease(id, touch);
    else
        open(MiniGame{id});
}

void GUIMinigames::onBackKey() {
    Navigation::showLobby();
}

void GUIMinigames::open(MiniGame entry) {
    // An id that is no entry, such as the 19 of the hidden games button, matches no case and does
    // nothing.
    switch (entry) {
    case MiniGame::Twenty:
        return playTwenty();
    case MiniGame::Bubble:
        return playBubble();
    case MiniGame::Drop:
        return playDrop();
    case MiniGame::Pop:
        return playPop();
    case MiniGame::Bomb:
        return playBomb();
    case MiniGame::Block:
        return playBlock();
    case MiniGame::Egg:
        return playEgg();
    case MiniGame::SiblingApp:
        return JNIUtils::openApp(build::kSiblingPackageId);
    }
}

// The games

void GUIMinigames::playTwenty() {
    // Loading comes before the menu goes and the game's screen opens, so that the screen finds its
    // state ready.
    game->loadTwenty();
    closeMenuAndResetAdTimer();
    gui<GUIGameTwenty>().showGui();
    JNIUtils::sendEvent("show_minigame", "1");
}

void GUIMinigames::playBubble() {
    game->loadBubble();
    closeMenuAndResetAdTimer();
    gui<GUIBubble>().showGui();
    JNIUtils::sendEvent("show_minigame", "2");
}

void GUIMinigames::playDrop() {
    closeMenu();
    gui<GUIMerge>().showGUI();
    JNIUtils::sendEvent("show_minigame", "3");
}

void GUIMinigames::playPop() {
    closeMenu();
    gui<GUIPop>().showGUI();
    JNIUtils::sendEvent("show_minigame", "4");
}

void GUIMinigames::playBomb() {
    game->loadBomb();
    closeMenuAndResetAdTimer();
    gui<GUIBomb>().showGUI();
    JNIUtils::sendEvent("show_minigame", "6");
    countPlay(game->numPlayBomb, keys::numPlayBomb);
    flushSettings();
}

void GUIMinigames::playBlock() {
    game->loadBlock();
    closeMenuAndResetAdTimer();
    GUIManager::getInstance().showGui(gui<GUIGame>());
    JNIUtils::sendEvent("show_game_block", "1");
    countPlay(game->numPlayBlock, keys::numPlayBlock);
}

void GUIMinigames::playEgg() {
    game->loadEgg();
    closeMenuAndResetAdTimer();
    gui<GUIEgg>().showGui();
    JNIUtils::sendEvent("show_minigame", "4");
    countPlay(game->numPlayEgg, keys::numPlayEgg);
}

} // namespace kavrin
