/*
 * Builds the level menu's panel and drops it in each time the menu is shown. Tapping a level only
 * moves the highlight and selectedLevel; the running game is left alone until New Game leads to
 * okNewGameBomb1, which hands the level to GUIBomb and closes the menu.
 */
#include "arcade/bomb/GUIMenuBomb.h"

#include "arcade/bomb/GUIBomb.h"
#include "core/GameSound.h"
#include "engine/actions/Actions.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

constexpr std::array kLevelCaptions{"Easy", "Medium", "Hard", "Expert"};
// Level buttons take consecutive ids from here, so an id less this gives the index into levelTexts
// and kLevelCaptions: 6 for Hard gives 2. The enumerators from Easy to Expert must therefore stay
// in a row and in that order.
constexpr int kFirstLevelId = static_cast<int>(GUIMenuBomb::Button::Easy);
constexpr float kPanelHeight = 400;
constexpr float kLevelGap = 10;
constexpr float kDropTime = 0.5f;

} // namespace

// Build

void GUIMenuBomb::initGUI() {
    const Size size{0.95f * getContentSize().width, kPanelHeight};
    panel = add<NineSlice>("480_800/common_panel_background.png");
    panel->setContentSize(size);
    panel->setPosition(getContentSize().at(0.55f, 0.55f));

    addButton(Button::Close, "btnClose.png", From::File, panel.get())->setPosition(size.at(0.95f, 0.95f));
    BaseButton& newGame = *addButton(Button::NewGame, "btnNewGameBig.png", From::File, panel.get());
    newGame.setPosition(size.width / 2, 0.95f * newGame.getHeight());

    for (int level = 0; level < std::ssize(levelTexts); ++level)
        addLevelButton(level, size.centre() + Vec2{0, 0.8f * newGame.getHeight()});
}

void GUIMenuBomb::addLevelButton(int level, Vec2 gridCentre) {
    BaseButton& button = *addButton(kFirstLevelId + level, "common_btn_gray.png", From::File, panel.get());
    const Size pitch{button.getWidth() + kLevelGap, button.getHeight() + kLevelGap};
    // Two by two around the centre, half a pitch away on each axis: levels 0 and 1 form the lower
    // row, 2 and 3 the upper, with even levels on the left.
    button.setPosition(gridCentre + pitch.at(level % 2 == 0 ? -0.5f : 0.5f, level < 2 ? -0.5f : 0.5f));
    levelTexts[level] = button.getImage().add<BombText>(kLevelCaptions[level], 30, 3);
}

// Show

void GUIMenuBomb::showGUI() {
    GUIManager::getInstance().showGui(*this);
    panel->setPositionY(1.1f * getContentSize().height);
    panel->setScale(1, 0.7f);
    panel->runAction(
        spawn(backOut(moveTo(kDropTime, getContentSize().at(0.5f, 0.55f))), bounceOut(scaleTo(kDropTime, 1))));
    // The highlight starts from the board's own level, so a choice left without pressing New Game
    // is forgotten on the next show.
    updateCurrentLevel(gui<GUIBomb>().getBoard().getLevel());
}

void GUIMenuBomb::updateCurrentLevel(int level) {
    selectedLevel = level;
    for (const auto& caption : levelTexts)
        caption->setColor(BombText::kPlain);
    levelTexts[level]->setColor(BombText::kHighlighted);
}

// Input

void GUIMenuBomb::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    if (Button{id} == Button::Close)
        close();
    else if (Button{id} == Button::NewGame)
        askForNewGame();
    else
        updateCurrentLevel(id - kFirstLevelId);
}

void GUIMenuBomb::askForNewGame() {
    // Only a game in play is worth a question; in the Ready and Over states the new one starts at
    // once.
    if (gui<GUIBomb>().isPlaying())
        gui<GUIDialog>().showGUI(
            "Do you want to start new game ", [this] { okNewGameBomb1(); }, false, [this] { close(); });
    else
        okNewGameBomb1();
}

void GUIMenuBomb::okNewGameBomb1() {
    gui<GUIBomb>().startLevel(selectedLevel);
    close();
}

void GUIMenuBomb::close() {
    GUIManager::getInstance().removeFromListGui(*this);
}

} // namespace kavrin
