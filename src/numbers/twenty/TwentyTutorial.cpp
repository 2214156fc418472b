/*
 * Plays a scripted demonstration on a stack that belongs to the caller and must outlive it. A
 * timed sequence takes a tile out of the stack, lets a separate tile node and a hand travel to the
 * target, and then puts the result back. In between, the tile is in no cell, and `underWay` alone
 * remembers where it belongs. Whether the timer, finishCarry or stop ends a carry, putDown
 * completes it. The hints are placed before the first move, clear of everything that the moves
 * will cover.
 */
#include "numbers/twenty/TwentyTutorial.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "numbers/twenty/Number.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/LabelBM.h"

#include <algorithm>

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

constexpr std::string_view kFirstHint = "Pick up tile, drop it on to tile with the same value";
constexpr std::string_view kSecondHint = "Move another tile out of the way to make a match";

/// The box that a node covers in its parent, `box` where it stands now, if it stood at `place`.
Rect boxAt(const Rect& box, const Node& node, Vec2 place) {
    // The node itself need not move, so a place can be tried out before it is taken.
    const Vec2 step = place - node.getPosition();
    return {box.x + step.x, box.y + step.y, box.width, box.height};
}

} // namespace

TwentyTutorial::TwentyTutorial(const TwentyGeometry& geometry, std::function<void()> ready)
    : okTutorial(std::move(ready)), tile(add<Number>(geometry.WIDTH_BALL)),
      hand(add<GameImage>("iconHand.png", From::File)),
      text(add<LabelBM>("", FontType::Normal80, 0.9f * viewSize().width)) {
    text->setScale(1.3f);
    text->setColor(kTextColor);
    // Hides the three nodes. The stack is still null here, which does no harm because putDown
    // leaves it alone while no move is under way.
    stop();
}

// The cells must fit getBoard, and the order matters. The 1 at (5, 0) joins the 1 at (0, 2) and
// makes a 2; the 4 at (5, 1) steps aside to the empty (4, 2); the 2 at (6, 1) then joins the new 2
// and makes a 3.
const std::array<TwentyTutorial::Move, 3> TwentyTutorial::kMoves{{
    {{5, 0}, {0, 2}, kLooseGrip},
    {{5, 1}, {4, 2}, kCloseGrip},
    {{6, 1}, {0, 2}, kCloseGrip},
}};

TwentySave TwentyTutorial::getBoard() {
    constexpr int o = TwentySave::kEmpty;
    return {{{o, o, o, o, o, 1, 3}, //
             {o, o, o, o, o, 4, 2},
             {1, o, o, o, o, 5, 6}}};
}

void TwentyTutorial::doTutorial(TwentyStack& demoStack) {
    stack = &demoStack;
    // Must come before the text is set, because placeText tries the hints out in the label and
    // leaves one of them there.
    placeText();
    text->setText(kFirstHint);
    text->setVisible(true);

    const auto demonstrate = [this](Move move) {
        // The tile's own movement also takes kCarryTime, so it arrives just as putDown replaces it
        // with a tile of the stack.
        return sequence(call([this, move] { carry(move); }), after(kCarryTime, [this] { putDown(); }));
    };
    // The fade runs on the label, so this node's sequence goes on without waiting for it.
    const auto blinkText = [this] { text->runAction(sequence(fadeOut(kTextFadeTime), fadeIn(kTextFadeTime))); };
    const auto changeText = [this] { text->setText(kSecondHint); };
    const auto askToPlay = [this] { gui<GUIDialog>().showGUI("Are you ready to play?", okTutorial, true); };

    // The moves start 1.5, 3.7 and 6.4 seconds in and take 0.7 each; the question follows at 8.1.
    runAction(sequence({
        delay(kReadingTime),
        demonstrate(kMoves[0]),
        call(blinkText),
        after(kReadingTime, changeText),
        demonstrate(kMoves[1]),
        delay(kLastMoveWait),
        demonstrate(kMoves[2]),
        after(kQuestionWait, askToPlay),
    }));
}

std::vector<Rect> TwentyTutorial::getFootprint() const {
    const TwentyGeometry& geometry = stack->getGeometry();
    const float side = geometry.WIDTH_BALL;
    const Rect handBox = hand->getTransform().apply(hand->rect());
    const auto handAt = [&](Vec2 place) { return boxAt(handBox, *hand, place); };

    std::vector<Rect> boxes;
    for (const PointGame cell : stack->getOccupiedCells())
        boxes.push_back(geometry.boxAround(stack->centreOf(cell)));
    // A straight move sweeps nothing outside the box around both its ends.
    for (const Move& move : kMoves) {
        const Vec2 from = stack->centreOf(move.from);
        const Vec2 to = stack->centreOf(move.to);
        boxes.push_back(geometry.boxAround(from).united(geometry.boxAround(to)));
        // These are the two ends that carry gives the hand: the move's own grip at the start, the
        // loose one at the target. A change there has to be made here too, or a hint could end up
        // under the hand.
        boxes.push_back(handAt(from + move.grip * side).united(handAt(to + kLooseGrip * side)));
    }
    return boxes;
}

/// Both hints stand at one spot of the view, unless one of them would cover a tile there. Then they go up into the
/// middle of the empty rows above the demonstration's tiles.
void TwentyTutorial::placeText() {
    const std::vector<Rect> footprint = getFootprint();
    const Vec2 spot = viewSize().at(0.5f, 0.6f);
    const auto clearsAtSpot = [&](std::string_view hint) {
        text->setText(hint);
        const Rect box = boxAt(text->getBoundingBox(), *text, spot);
        return std::none_of(footprint.begin(), footprint.end(),
                            [&](const Rect& covered) { return !box.intersected(covered).isEmpty(); });
    };
    // Both have to fit, since the label is not moved again when the second hint replaces the
    // first.
    if (clearsAtSpot(kFirstHint) && clearsAtSpot(kSecondHint)) {
        text->setPosition(spot);
        return;
    }
    const TwentyGeometry& geometry = stack->getGeometry();
    const Rect area = geometry.getBoard();
    // On a board from 0 to 800 with squares of 100, three rows of tiles reach up to 300, and the
    // text is centred at 550.
    const float tiles = static_cast<float>(getBoard().rows.size()) * geometry.WIDTH_SQUARE;
    text->setPosition(area.centre().x, (area.top() + area.y + tiles) / 2);
}

void TwentyTutorial::carry(Move move) {
    underWay = move;
    // Taking the tile frees its cell, so that it does not show there as well as in the hand.
    const FreeTile lifted = stack->take(move.from);
    const Vec2 target = stack->centreOf(move.to);
    const float side = stack->getGeometry().WIDTH_BALL;

    tile->setVisible(true);
    tile->setNumber(lifted.value);
    tile->setPosition(lifted.centre);
    tile->runAction(moveTo(kCarryTime, target));

    hand->setVisible(true);
    hand->setPosition(lifted.centre + move.grip * side);
    // With the close grip the hand slides while it travels, from half a tile below the centre to a
    // whole tile below and a quarter to the right.
    hand->runAction(moveTo(kCarryTime, target + kLooseGrip * side));
}

void TwentyTutorial::putDown() {
    tile->setVisible(false);
    hand->setVisible(false);
    // The exchange makes a second call harmless: after finishCarry, the timer's own putDown finds
    // no move. The source cell is empty by now but still remembers its value. An occupied target
    // raises it by one without comparing the two, so the script has to bring equal tiles together.
    if (const auto move = std::exchange(underWay, std::nullopt))
        stack->put(move->to, stack->valueAt(move->from) + (stack->isOccupied(move->to) ? 1 : 0));
}

void TwentyTutorial::stop() {
    cleanUp();
    // Without this, a stop in the middle of a carry would leave the tile in no cell.
    putDown();
    text->setVisible(false);
}

} // namespace kavrin
