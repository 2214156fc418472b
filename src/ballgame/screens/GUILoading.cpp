/*
 * Plays the classic game with the framed board of the old look. The layout, the turns and the
 * score run through BallScreen, and this class adds its buttons and the way points are shown. Its
 * look button hands the game in progress over to GUILine: the turn is settled, the board and score
 * go into the record, the choice of look is stored, and the other screen opens.
 */
#include "ballgame/screens/GUILoading.h"

#include "ballgame/screens/GUILine.h"
#include "ballgame/sprites/ComboBanner.h"
#include "ballgame/sprites/FramedBoardView.h"
#include "ballgame/sprites/PointsText.h"
#include "core/GameClient.h"
#include "core/Hush.h"
#include "core/Keys.h"
#include "ui/GUIManager.h"

namespace kavrin {

GUILoading::GUILoading() : BallScreen({.crashKey = "GUIOld", .savesUnmoved = true}, BallRecord::oldLook()) {}

void GUILoading::initGUI() {
    const BaseButton& newGameButton = addButtons();
    const Rect area = areaOf(*addPanel("bkg.png", newGameButton.getPositionY() - 0.6f * newGameButton.getHeight()));

    // No measures are set on this board, so the grid and the previews ask it for its own size and
    // number of next balls.
    const auto view = make<FramedBoardView>(board, BoardGrid::spaced(area, board.getSize(), 0.0978f, 0.0117f));
    const float slot = 0.085f * area.width;
    view->getPreviews().layOut(board.getRules().nextBalls, {area.centre().x, area.top() - 0.75f * slot}, slot, slot);
    assemble({.board = &board,
              .view = view,
              .scoreboard = make<BallScoreboard>(area, area.top() - sheetFrame("digits_0.png").size.height),
              .newBest = make<NewBestEffect>(area.centre()),
              .banner = make<ComboBanner>(area, area.centre())});
}

BaseButton& GUILoading::addButtons() {
    const BaseButton& back = addFrame();
    BaseButton& save = *addButton(Button::Save, "btnSave.png", From::Sheet);
    // Save has to be in place before undo, which is positioned from it.
    save.placeLeftOf(*getButton(SharedButton::Sound));
    addButton(SharedButton::Undo, "btnUndo.png", From::Sheet)->placeLeftOf(save);

    BaseButton& look = *addButton(Button::Look, "btnBall_6.png", From::Sheet);
    look.setPosition(0.7f * look.getWidth(), back.getPositionY());
    BaseButton& newGameButton = *addButton(Button::NewGame, "btnNewGame.png", From::Sheet);
    newGameButton.setPosition(getContentSize().width / 2, back.getPositionY() - 1.1f * back.getHeight());
    return newGameButton;
}

void GUILoading::onButtonRelease(int id, const Touch& touch) {
    switch (static_cast<Button>(id)) {
    case Button::Save:
        return openSlots();
    case Button::NewGame:
        return askNewGame();
    case Button::Look:
        return switchToClassicLook();
    }
    BallScreen::onButtonRelease(id, touch);
}

void GUILoading::saveOnLeave() {
    BallScreen::saveOnLeave();
    // The play time is stored after the base has done its own saving.
    savePlayTime();
}

void GUILoading::switchToClassicLook() {
    // The game goes over to the other look as if this screen were left.
    {
        // The block limits the hush to the settling, so it is over before the next screen opens.
        const Hush hush;
        settleTurn(true);
    }
    // Taken only after the turn has settled; earlier, the cells and the score could belong to a
    // move half done.
    getRecord().hold(board.getCells(), getScore());
    game->typeBallNew = 0;
    store(keys::typeBallNew, game->typeBallNew);
    // The choice of look is stored and flushed before the screens change, so it is already kept if
    // the game stops during the switch.
    flushSettings();
    GUIManager::getInstance().removeAllGui();
    // Normal mode makes GUILine take up the classic record.
    gui<GUILine>().showGuiWithMode(ScoreMode::Normal);
}

void GUILoading::showPoints(PointsText& text, int points, std::span<const PlacedCode> eaten) {
    text.riseFromLine(std::to_string(points), getView().getGrid(), eaten);
}

} // namespace kavrin
