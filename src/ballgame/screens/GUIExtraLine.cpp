/*
 * Plays the large-board ball game on top of BallScreen. The constructor fixes the board's
 * measures, initGUI fits the picture, grid, previews and scoreboard around the button row, and
 * assemble hands them to the base class. The remaining overrides replace the base's score, eating
 * sound and point display, and pass on to it the buttons they do not know.
 */
#include "ballgame/screens/GUIExtraLine.h"

#include "ballgame/board/EatScore.h"
#include "ballgame/sprites/FramedBoardView.h"
#include "ballgame/sprites/PointsText.h"
#include "core/JNIUtils.h"
#include "core/ScoreMode.h"

namespace kavrin {

namespace {

constexpr int kBoardSize = 11;
constexpr int kLineLength = 6;
constexpr int kNextBalls = 4;
/// The share of the view's height below the board that a banner advertisement may cover.
constexpr float kBannerShare = 0.12f;

} // namespace

// The board gets its measures here, before initGUI lays out a grid and previews from the same
// constants; a change to one has to reach both.
GUIExtraLine::GUIExtraLine() : BallScreen({.crashKey = "GUIExtra", .savesUnmoved = true}, BallRecord::largeBoard()) {
    board.setMeasures(kBoardSize, kLineLength, kNextBalls);
}

void GUIExtraLine::initGUI() {
    BaseButton& back = addFrame();
    const auto boardImage = addPanel("extraBkg.png", back.getPositionY() - 0.7f * back.getHeight());
    // The y of the area is its lower edge. On a view 1000 high, a board that reaches below 120
    // makes the whole layout move up.
    if (const float height = getContentSize().height; areaOf(*boardImage).y < kBannerShare * height) {
        const float tightSpacing = 0.52f * back.getHeight();
        back.setPosition(back.getPositionX(), height - tightSpacing);
        // The picture's top ends 0.52 of the button's height below the button's centre. With a
        // button 100 high, the button's centre lies 52 and the board's top 104 below the view's
        // top.
        boardImage->setPositionY(back.getPositionY() - tightSpacing - boardImage->getRealHeight() / 2);
    }
    addButtons(back);
    fadeInOnShow(boardImage);

    // Measured only now, because the picture may just have been moved.
    const Rect area = areaOf(*boardImage);
    const auto view = make<FramedBoardView>(board, BoardGrid::spaced(area, kBoardSize, 0.88f / kBoardSize, 0.00957f));
    // Four slots of 0.07 take up 0.28 of the board's width.
    const float slot = 0.07f * area.width;
    view->getPreviews().layOut(kNextBalls, {area.centre().x, area.top() - 0.7f * slot}, slot, slot);
    assemble({.board = &board,
              .view = view,
              .scoreboard = make<BallScoreboard>(area, area.y + 0.95f * area.height, 8, 0.9f),
              .newBest = make<NewBestEffect>(area.centre())});
}

void GUIExtraLine::addButtons(const BaseButton& back) {
    BaseButton& sound = *getButton(SharedButton::Sound);
    // Sound is placed from the final position of the back button, which initGUI may have raised,
    // and undo is then placed from sound, so the order matters.
    sound.placeLeftOf(back);
    addButton(SharedButton::Undo, "btnUndo.png", From::Sheet)->placeLeftOf(sound);

    BaseButton& trophy = *addButton(Button::Trophy, "iconTrophy.png", From::Sheet);
    trophy.setPosition(0.6f * trophy.getWidth(), back.getPositionY());
    BaseButton& newGameButton = *addButton(Button::NewGame, "btnNewGame.png", From::Sheet);
    newGameButton.setPosition(trophy.getPositionX() + 0.8f * newGameButton.getWidth(), back.getPositionY());

    slideInOnShow({{SharedButton::Back, 0},
                   {SharedButton::Sound, 0.05f},
                   {SharedButton::Undo, 0.15f},
                   {Button::NewGame, 0.2f},
                   {Button::Trophy, 0.4f}});
}

void GUIExtraLine::onButtonRelease(int id, const Touch& touch) {
    switch (static_cast<Button>(id)) {
    case Button::Trophy:
        return JNIUtils::submitScore(getRecord().getBest(), static_cast<int>(ScoreMode::Extra));
    case Button::NewGame:
        return askNewGame();
    }
    // Ids outside this screen's own Button values, such as those of the shared buttons, end up
    // here.
    BallScreen::onButtonRelease(id, touch);
}

int GUIExtraLine::eatScore(int balls) const {
    return largeBoardEatScore(balls);
}

// Its lines are a ball longer, and so is every step of the sounds.
void GUIExtraLine::playEatSound(int balls) const {
    // A removal of six reaches the base as five.
    BallScreen::playEatSound(balls - 1);
}

void GUIExtraLine::showPoints(PointsText& text, int points, std::span<const PlacedCode> eaten) {
    text.riseFromLine("+" + std::to_string(points), getView().getGrid(), eaten);
}

} // namespace kavrin
