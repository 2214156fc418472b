/*
 * Builds the bars, buttons, counters and message line once, in the constructor, and afterwards
 * restyles them in place as the game goes on. The buttons and the counters report how much of the
 * top bar they leave free, and the face is then fitted between them. startGame clears what showEnd
 * left on the screen, so a hint for the new game has to come after it. The bar heights are taken
 * from BombNavigation, so the bars match the area it fits the board into.
 */
#include "arcade/bomb/BombHud.h"

#include "arcade/bomb/BombNavigation.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr std::array kLevelNames{"Easy", "Medium", "Hard", "Extreme"};

constexpr std::string_view kBarPicture = "480_800/brickWhite.png";
constexpr std::string_view kBoxPicture = "480_800/common_btn_gray.png";
constexpr Color kMessageTint{50, 50, 50};
constexpr Color kBarTint{80, 82, 120};
constexpr Color kTooManyFlags{255, 0, 0};

constexpr float kTopBarHeight = BombNavigation::kTopBarHeight;
constexpr float kBottomBarHeight = BombNavigation::kBottomBarHeight;
/// Puts the bars' rounded corners outside the view.
constexpr float kBarOverhang = 10;
constexpr float kMessageHeight = 50;
constexpr Size kCounterBox{100, 70};
constexpr Size kClockBox{110, 70};
constexpr float kBoxGap = 5;
constexpr float kClockLineOffset = 12;
constexpr float kFaceClearance = 10;
/// The face and the level's name under it share the height of the boxes.
constexpr float kFaceLift = 10;
constexpr float kLevelNameDrop = 38;

constexpr float kBeatTime = 0.2f;

} // namespace

// Build

BombHud::BombHud(BaseGUI& owner) : screen(owner) {
    const Size view = screen.getContentSize();
    ground = screen.addBackground("lobby_background.png", From::File);
    // The board is already on the screen when the bars are built, so the ground has to be sent
    // behind it.
    ground->setZOrder(-1);

    const float barWidth = view.width + kBarOverhang;
    const float y = view.height - kTopBarHeight / 2;
    addPlate(kBarPicture, {barWidth, kTopBarHeight}, {view.width / 2, y}, kBarTint);
    addPlate(kBarPicture, {barWidth, kBottomBarHeight}, {view.width / 2, kBottomBarHeight / 2}, kBarTint);
    addMessageLine();

    const float freeTo = addButtons(y);
    const float freeFrom = addCounters(y);
    addFace(freeFrom, freeTo, y);
}

Ref<NineSlice> BombHud::addPlate(std::string_view picture, Size size, Vec2 place, Color tint) {
    auto plate = screen.add<NineSlice>(picture);
    plate->setContentSize(size);
    plate->setPosition(place);
    plate->setColor(tint);
    return plate;
}

Ref<BombText> BombHud::addReading(float size, Vec2 place) {
    auto reading = screen.add<BombText>("0", size);
    reading->setPosition(place);
    return reading;
}

void BombHud::addMessageLine() {
    const float width = screen.getContentSize().width;
    // The strip lies flush with the top of the bottom bar: 130 - 50 / 2 puts its centre at 105, so
    // it covers 80 to 130.
    const Vec2 place{width / 2, kBottomBarHeight - kMessageHeight / 2};
    messageBar = addPlate(kBarPicture, {width, kMessageHeight}, place, kMessageTint);

    messageButton = screen.addButton(BombButton::Message, "btnWhite.png", From::File);
    // The picture the player sees here is messageBar; the button lies over it, transparent, to
    // take the press.
    messageButton->getImage().setOpacity(0);
    messageButton->setPosition(place);

    messageText = screen.add<BombText>("0", 18);
    messageText->setPosition(place);
    messageText->setZOrder(2);
}

// Works inwards from the right edge, each button placed against the one before, so the order of
// the calls is the order on the bar. The result is the left edge of the last button, reckoned from
// its centre.
float BombHud::addButtons(float y) {
    BaseButton& back = *screen.addButton(BombButton::Back, "btnBack.png", From::Sheet);
    back.setPosition(screen.getContentSize().width - 0.6f * back.getWidth(), y);
    soundButton.addTo(screen, BombButton::Sound, From::Sheet).placeLeftOf(back);
    BaseButton& top = *screen.addButton(BombButton::Top, "btnTop.png", From::Sheet);
    top.placeLeftOf(soundButton.getButton());
    return top.getPositionX() - top.getWidth() / 2;
}

float BombHud::addCounters(float y) {
    // The bomb counter takes 5 to 105 and the clock's box starts at 110, so the clock's centre is
    // at 165 and the method returns 220.
    const float clockLeft = kBoxGap + kCounterBox.width + kBoxGap;
    const Vec2 clock{clockLeft + kClockBox.width / 2, y};
    addPlate(kBoxPicture, kCounterBox, {kBoxGap + kCounterBox.width / 2, y});
    addPlate(kBoxPicture, kClockBox, clock);

    bombIcon = screen.add<Sprite>(sheetFrame("iconBomb.png"));
    const float iconWidth = bombIcon->getContentSize().width;
    bombIcon->setPosition(kBoxGap + 0.6f * iconWidth, y);
    bombLabel = addReading(20, {bombIcon->getPositionX() + 0.55f * iconWidth, y});
    // Anchored at its left edge, the number grows away from the icon when it gains a digit or a
    // minus sign.
    bombLabel->setAnchorPoint({0, 0.5f});

    // The two times share one box: the running time on the lower line, the best time on the upper.
    timeLabel = addReading(20, clock - Vec2{0, kClockLineOffset});
    bestLabel = addReading(20, clock + Vec2{0, kClockLineOffset});
    bestLabel->setColor(BombText::kHighlighted);
    return clockLeft + kClockBox.width;
}

// Prefers the middle of the view but never overlaps the clock. With a view 480 wide, a face 60
// wide and counters ending at 220, besideClock is 256, past the middle at 240, so the face goes to
// 256. If the middle would bring the face within 10 of the buttons, it goes beside the clock as
// well.
void BombHud::addFace(float freeFrom, float freeTo, float y) {
    faceButton = screen.addButton(BombButton::Face, "iconSmile.png", From::File);
    const float middle = screen.getContentSize().width / 2;
    const float besideClock = freeFrom + 0.6f * faceButton->getWidth();
    const bool middleIsFree = middle + faceButton->getWidth() / 2 + kFaceClearance < freeTo;
    faceButton->setPosition(middleIsFree ? std::max(middle, besideClock) : besideClock, y + kFaceLift);
    levelLabel = addReading(16, faceButton->getPosition() - Vec2{0, kLevelNameDrop});
}

// The game

void BombHud::startGame(int level) {
    // The blinking from showEnd has no end of its own; left running, it would be joined by a
    // second one at the next showEnd.
    messageBar->stopAllActions();
    messageBar->setVisible(false);
    messageButton->setVisible(false);
    messageText->setVisible(false);
    faceButton->getImage().setImage("iconSmile.png", From::File);
    // The level is an index from 0 to 3; at() throws for anything else.
    levelLabel->setText(kLevelNames.at(level));
}

void BombHud::showHint(std::string_view hint) {
    messageText->setText(hint);
    messageText->setVisible(true);
}

void BombHud::showEnd(bool won, std::string_view message) {
    showHint(message);
    messageButton->setVisible(true);
    messageBar->setVisible(true);
    messageBar->runAction(forever(sequence(fadeIn(kBeatTime), fadeOut(kBeatTime))));
    faceButton->getImage().setImage(won ? "iconGlasses.png" : "iconCry.png", From::File);
}

void BombHud::setBombsLeft(int count) {
    bombLabel->setText(GameUtility::toString(count));
    bombLabel->setColor(count < 0 ? kTooManyFlags : BombText::kPlain);
    // The pulse may be stopped at any size up to 1.1, so the scale is put back before a new pulse
    // starts or the icon comes to rest.
    bombIcon->stopAllActions();
    bombIcon->setScale(1);
    if (count < 0)
        bombIcon->runAction(forever(sequence(scaleTo(kBeatTime, 1.1f), scaleTo(kBeatTime, 1))));
}

void BombHud::setTime(int seconds) {
    timeLabel->setText(GameUtility::convertToTime(seconds));
}

void BombHud::setBestTime(int seconds) {
    bestLabel->setText(GameUtility::convertToTime(seconds));
}

} // namespace kavrin
