#include "numbers/twenty/TwentyTutorial.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "numbers/twenty/Number.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/LabelBM.h"

namespace kavrin {

namespace {

constexpr Color kTextColor{255, 217, 94};
constexpr float kReadingTime = 1.5f;
constexpr float kLastMoveWait = 2;
constexpr float kQuestionWait = 1;
constexpr float kCarryTime = 0.7f;
constexpr float kTextFadeTime = 1.05f;

// Where the hand's centre is, from a tile's centre and in tiles.
constexpr Vec2 kLooseGrip{0.25f, -1};
constexpr Vec2 kCloseGrip{0, -0.5f};

} // namespace

TwentyTutorial::TwentyTutorial(const TwentyGeometry& geometry, std::function<void()> ready)
    : okTutorial(std::move(ready)), tile(add<Number>(geometry.WIDTH_BALL)),
      hand(add<GameImage>("iconHand.png", From::File)),
      text(add<LabelBM>("", FontType::Normal80, 0.9f * viewSize().width)) {
    text->setScale(1.3f);
    text->setColor(kTextColor);
    // In the middle of the empty rows above the demonstration's tiles, however tall the view.
    const Rect area = geometry.getBoard();
    const float tiles = static_cast<float>(getBoard().rows.size()) * geometry.WIDTH_SQUARE;
    text->setPosition(area.centre().x, (area.top() + area.y + tiles) / 2);
    stop();
}

TwentySave TwentyTutorial::getBoard() {
    constexpr int o = TwentySave::kEmpty;
    return {{{o, o, o, o, o, 1, 3}, //
             {o, o, o, o, o, 4, 2},
             {1, o, o, o, o, 5, 6}}};
}

void TwentyTutorial::doTutorial(TwentyStack& demoStack) {
    stack = &demoStack;
    text->setText("Pick up tile, drop it on to tile with the same value");
    text->setVisible(true);

    const auto demonstrate = [this](Move move, Vec2 grip) {
        return sequence(call([this, move, grip] { carry(move, grip); }), after(kCarryTime, [this] { putDown(); }));
    };
    const auto blinkText = [this] { text->runAction(sequence(fadeOut(kTextFadeTime), fadeIn(kTextFadeTime))); };
    const auto changeText = [this] { text->setText("Move another tile out of the way to make a match"); };
    const auto askToPlay = [this] { gui<GUIDialog>().showGUI("Are you ready to play?", okTutorial, true); };

    runAction(sequence({
        delay(kReadingTime),
        demonstrate({{5, 0}, {0, 2}}, kLooseGrip),
        call(blinkText),
        after(kReadingTime, changeText),
        demonstrate({{5, 1}, {4, 2}}, kCloseGrip),
        delay(kLastMoveWait),
        demonstrate({{6, 1}, {0, 2}}, kCloseGrip),
        after(kQuestionWait, askToPlay),
    }));
}

void TwentyTutorial::carry(Move move, Vec2 grip) {
    underWay = move;
    const FreeTile lifted = stack->take(move.from);
    const Vec2 target = stack->centreOf(move.to);
    const float side = stack->getGeometry().WIDTH_BALL;

    tile->setVisible(true);
    tile->setNumber(lifted.value);
    tile->setPosition(lifted.centre);
    tile->runAction(moveTo(kCarryTime, target));

    hand->setVisible(true);
    hand->setPosition(lifted.centre + grip * side);
    hand->runAction(moveTo(kCarryTime, target + kLooseGrip * side));
}

void TwentyTutorial::putDown() {
    tile->setVisible(false);
    hand->setVisible(false);
    if (const auto move = std::exchange(underWay, std::nullopt))
        stack->put(move->to, stack->valueAt(move->from) + (stack->isOccupied(move->to) ? 1 : 0));
}

void TwentyTutorial::stop() {
    cleanUp();
    putDown();
    text->setVisible(false);
}

} // namespace kavrin
