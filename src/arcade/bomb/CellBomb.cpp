/*
 * Shows one cell as a stack of pictures on a coloured ground, under a cover that shrinks away to
 * uncover it and grows back to close it. setState first clears the pictures and the cover's
 * actions, then starts the animations of the new state. The cross, the tremble and the pulse are
 * laid over a state, so they have to be started after setState, which would wipe them out.
 */
#include "arcade/bomb/CellBomb.h"

#include "arcade/bomb/Tremble.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

constexpr Size kFaceSize{80, 80};
constexpr Color kPlainGround{75, 75, 75};
constexpr Color kMarkedGround{150, 150, 150};
constexpr Color kExplodedGround{255, 0, 0};

constexpr float kMaskTime = 0.2f;
constexpr float kPictureTime = 0.5f;
constexpr float kPulseTime = 0.1f;
constexpr float kJitterReach = 4;

} // namespace

CellBomb::CellBomb()
    : cellBackground(add<NineSlice>(sheetFrame("bgNumber2.png"))), numberSprite(add<Sprite>(sheetFrame("num_1.png"))),
      bombSprite(add<Sprite>(sheetFrame("iconBomb.png"))), mask(add<NineSlice>(sheetFrame("bgMaskCell.png"))),
      flagSprite(add<Sprite>(sheetFrame("iconFlag.png"))), wrongSprite(add<Sprite>(sheetFrame("iconX.png"))) {
    cellBackground->setContentSize(kFaceSize);
    mask->setContentSize(kFaceSize);
    // The flag stands on its foot, so scaling its height makes it rise from there and fold back
    // down.
    flagSprite->setAnchorPoint({0.5f, 0});
    reset();
}

void CellBomb::reset() {
    // The ground keeps its last colour under the cover; every branch of setState sets it anew.
    hidePictures();
    mask->stopAllActions();
    mask->setVisible(true);
    mask->setScale(1);
    mask->setOpacity(255);
    displayState = CellDisplay::Closed;
}

void CellBomb::setState(CellDisplay state, int number, float wait) {
    hidePictures();
    mask->stopAllActions();
    switch (state) {
    case CellDisplay::Closed:
        cellBackground->setColor(kPlainGround);
        showMask(wait);
        // displayState still holds the previous state here, which is why it is written only after
        // the switch. The flag was hidden above, and lowerFlag shows it again to fold it away.
        if (displayState == CellDisplay::Flagged)
            lowerFlag();
        break;
    case CellDisplay::Flagged:
        cellBackground->setColor(kMarkedGround);
        raiseFlag();
        hideMask(wait);
        break;
    case CellDisplay::Opened:
        cellBackground->setColor(kPlainGround);
        // A cell with the number 0 is opened blank.
        numberSprite->setVisible(number > 0);
        if (number > 0)
            numberSprite->setPicture(sheetFrame(fmt::format("num_{}.png", number)));
        hideMask(wait);
        break;
    case CellDisplay::Exploded:
        cellBackground->setColor(kExplodedGround);
        bombSprite->setVisible(true);
        // The wait is not used here: the cover vanishes at once.
        mask->setVisible(false);
        break;
    case CellDisplay::MissedBomb:
        cellBackground->setColor(kMarkedGround);
        bombSprite->setVisible(true);
        bombSprite->setScale(0);
        bombSprite->runAction(sequence(delay(wait), bounceOut(scaleTo(kPictureTime, 1))));
        hideMask(wait);
        break;
    }
    displayState = state;
}

// Starts the cover from nothing, since showMask only animates from the scale and opacity it finds.
void CellBomb::effectNewGame(float wait) {
    mask->stopAllActions();
    mask->setOpacity(0);
    mask->setScale(0);
    showMask(wait);
}

void CellBomb::effectNoti() {
    mask->stopAllActions();
    // The pulse may have cut the cover's fading in short.
    mask->setOpacity(255);
    // Two pulses of 0.2 seconds each. They end at full size, so a cover caught while still growing
    // is whole afterwards too.
    mask->runAction(repeat(sequence(scaleTo(kPulseTime, 0.8f), scaleTo(kPulseTime, 1)), 2));
}

void CellBomb::showIconWrong() {
    wrongSprite->setVisible(true);
    wrongSprite->setScale(5);
    wrongSprite->runAction(bounceOut(scaleTo(kPictureTime, 1)));
}

void CellBomb::effectVibrate() {
    for (Node* picture : {bombSprite.get(), flagSprite.get(), numberSprite.get()})
        if (picture->isVisible())
            picture->runAction(tremble(getRest(*picture), kJitterReach));
}

// Scale and place are restored as well, because stopping a tremble or a bounce leaves the picture
// wherever it was.
void CellBomb::hidePictures() {
    for (Node* picture : {numberSprite.get(), bombSprite.get(), flagSprite.get(), wrongSprite.get()}) {
        picture->stopAllActions();
        picture->setVisible(false);
        picture->setScale(1);
        picture->setPosition(getRest(*picture));
    }
}

// The flag's foot rests level with the lower edge of the bomb's picture: a bomb 40 high gives (0,
// -20). The other pictures rest at the cell's centre.
Vec2 CellBomb::getRest(const Node& picture) const {
    return &picture == flagSprite.get() ? -bombSprite->getContentSize().at(0, 0.5f) : Vec2{};
}

void CellBomb::showMask(float wait) {
    mask->setVisible(true);
    mask->runAction(sequence(delay(wait), spawn(scaleTo(kMaskTime, 1), fadeIn(kMaskTime))));
}

void CellBomb::hideMask(float wait) {
    mask->runAction(sequence(delay(wait), spawn(scaleTo(kMaskTime, 0), fadeOut(kMaskTime)), hide()));
}

void CellBomb::raiseFlag() {
    flagSprite->setVisible(true);
    flagSprite->setScaleY(0);
    flagSprite->runAction(backOut(scaleTo(kPictureTime, 1)));
}

void CellBomb::lowerFlag() {
    flagSprite->setVisible(true);
    flagSprite->runAction(sequence(backIn(scaleTo(kPictureTime, 1, 0)), hide()));
}

} // namespace kavrin
