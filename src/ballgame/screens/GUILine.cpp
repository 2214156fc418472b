/*
 * Plays the classic game and its timed variant on one screen. showGuiWithMode chooses the mode and
 * the matching record, lets the base show the screen, then adapts the buttons to the mode. In the
 * timed game each settled turn starts the growth timer, which calls back into the turn cycle when
 * the player is too slow. While the sliders are open, update passes their values to the view on
 * every frame.
 */
#include "ballgame/screens/GUILine.h"

#include "ballgame/screens/GUIHelp.h"
#include "ballgame/sprites/BallLookSliders.h"
#include "ballgame/sprites/ComboBanner.h"
#include "ballgame/sprites/GrowthTimer.h"
#include "ballgame/sprites/SkinnedBoardView.h"
#include "core/Navigation.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

/// About half of the balls are sent off at the end of a game.
constexpr float kFinaleThreshold = 0.5f;

} // namespace

GUILine::GUILine() : BallScreen({.crashKey = "GUILine"}, BallRecord::classic()) {}

// Build

void GUILine::initGUI() {
    // The buttons come first: the sliders and the board picture are placed by the height of the
    // new game button.
    const BaseButton& newGameButton = addButtons();
    sliders = add<BallLookSliders>(newGameButton.getPositionY());

    const auto boardImage = addPanel("bkg.png", newGameButton.getPositionY() - 0.6f * newGameButton.getHeight());
    const Rect area = areaOf(*boardImage);
    fadeInOnShow(boardImage);

    view = make<SkinnedBoardView>(board);
    view->layOutClassic(area);
    // Each ball sent off at the end is passed as a span of one, so it flies to the score just like
    // a removed line.
    view->setFinale({kFinaleThreshold, [this](const PlacedCode& ball) { onLinesFound({&ball, 1}); }});
    assemble({.board = &board,
              .view = view,
              .scoreboard = make<BallScoreboard>(area, area.y + 0.94f * area.height),
              .newBest = make<NewBestEffect>(area.centre(), NewBestEffect::Style::Dimmed),
              .banner = make<ComboBanner>(area, area.centre())});

    const float slot = SkinnedBoardView::kPreviewShare * area.width;
    // The bar is as wide as three preview slots. With a slot of 20 it measures 60 by 4 and is
    // placed 30 to the left of the previews' position and 11.6 below it.
    timer = add<GrowthTimer>(Size{3 * slot, 0.2f * slot});
    timer->setPosition(view->getPreviews().getPosition() - Vec2{1.5f, 0.58f} * slot);
}

BaseButton& GUILine::addButtons() {
    const BaseButton& back = addFrame();
    const float top = back.getPositionY();

    BaseButton& help = *addButton(Button::Help, "btnHelp.png", From::Sheet);
    // This row is built from right to left, each button placed from the one before: help beside
    // sound, save beside help, undo beside save.
    help.placeLeftOf(*getButton(SharedButton::Sound));
    BaseButton& save = *addButton(Button::Save, "btnSave.png", From::Sheet);
    save.placeLeftOf(help);
    addButton(SharedButton::Undo, "btnUndo.png", From::Sheet)->placeLeftOf(save);

    BaseButton& resize = *addButton(Button::Resize, "btnResize.png", From::File);
    resize.setPosition(0.7f * resize.getWidth(), top);
    skinButton.addTo(*this, Button::Skin).setPosition(resize.getPositionX() + 1.2f * resize.getWidth(), top);
    BaseButton& trophy = *addButton(Button::Trophy, "iconTrophy.png", From::Sheet);
    trophy.setPosition(0.6f * trophy.getWidth(), top - back.getHeight());
    BaseButton& newGameButton = *addButton(Button::NewGame, "btnNewGame.png", From::Sheet);
    newGameButton.setPosition(getContentSize().width / 2, top - 1.1f * back.getHeight());

    slideInOnShow({{SharedButton::Back, 0},
                   {SharedButton::Sound, 0.05f},
                   {Button::Save, 0.1f},
                   {Button::Help, 0.13f},
                   {SharedButton::Undo, 0.15f},
                   {Button::NewGame, 0.2f},
                   {Button::Skin, 0.3f},
                   {Button::Resize, 0.35f},
                   {Button::Trophy, 0.4f}});
    return newGameButton;
}

// Start

void GUILine::showGuiWithMode(ScoreMode newMode) {
    // The mode is set first because isTimed reads it, and the record is exchanged before showGui
    // so that the screen opens with the right saved game. The timer and the buttons come last, as
    // initGUI has to have created them.
    mode = newMode;
    getRecord() = isTimed() ? BallRecord::timed() : BallRecord::classic();
    showGui();
    timer->setVisible(isTimed());
    arrangeButtons();
}

void GUILine::arrangeButtons() {
    BaseButton& save = *getButton(Button::Save);
    save.setVisible(!isTimed());
    getButton(Button::Skin)->setVisible(!isTimed());
    // Undo moves into the gap that the hidden save button leaves in the timed game. With save at
    // 300 and 50 wide, undo stands at 245 in the classic game and at 300 in the timed one.
    getButton(SharedButton::Undo)
        ->getImage()
        .setPositionX(save.getPositionX() - (isTimed() ? 0 : 1.1f * save.getWidth()));
    showSliders(false);
    // Has to follow showSliders, which has just made the trophy visible.
    getButton(Button::Trophy)->setVisible(false);
}

// The sliders share their place with the new game button, so one is hidden while the other shows.
void GUILine::showSliders(bool shown) {
    sliders->setVisible(shown);
    getButton(Button::NewGame)->setVisible(!shown);
    getButton(Button::Trophy)->setVisible(!shown);
}

void GUILine::update(float dt) {
    BallScreen::update(dt);
    // Closed sliders are not applied, so the view keeps the look they last gave it.
    if (sliders->isVisible())
        sliders->applyTo(*view);
}

// Input

void GUILine::onButtonRelease(int id, const Touch& touch) {
    switch (static_cast<Button>(id)) {
    case Button::Skin:
        skinButton.advance();
        return getCycle().redraw();
    case Button::Help:
        return GUIManager::getInstance().showGui(gui<GUIHelp>());
    case Button::Trophy:
        return Navigation::showNameEntry();
    case Button::Save:
        return openSlots();
    case Button::Resize:
        return showSliders(!sliders->isVisible());
    case Button::NewGame:
        return askNewGame();
    }
    BallScreen::onButtonRelease(id, touch);
}

void GUILine::saveOnLeave() {
    BallScreen::saveOnLeave();
    saveBallLook();
    savePlayTime();
}

// Turn

void GUILine::onMoveRefused() {
    view->showRefusal();
}

void GUILine::onLinesFound(std::span<const PlacedCode> eaten) {
    view->showParticle(eaten, getParts().scoreboard->getScoreCentre());
}

void GUILine::onTurnSettled() {
    // The timer is given the number of balls now on the board, so it has to be started after the
    // turn has changed that number. The classic game never starts it.
    if (isTimed())
        timer->newTimer(board.getNumBall(), [this] { getCycle().autoBiggerBall(); });
}

void GUILine::onBoardFull() {
    // Cleared before the base handles the full board, so that no growth is still pending when the
    // game ends.
    timer->cleanUp();
    BallScreen::onBoardFull();
}

} // namespace kavrin
