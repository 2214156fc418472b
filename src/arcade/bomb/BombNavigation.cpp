#include "arcade/bomb/BombNavigation.h"

#include "arcade/bomb/Tremble.h"

namespace kavrin {

namespace {

constexpr float kRestingStep = 5;
constexpr float kFlingStep = 7;
constexpr float kFlingReach = 5;
constexpr float kRestingPinch = 1;
/// The change of distance between two fingers that doubles the scale.
constexpr float kDoublingPinch = 170;
constexpr float kWheelIn = 1.1f;
constexpr float kWheelOut = 0.9f;

constexpr float kSideMargin = 100;
constexpr float kEndMargin = 200;
constexpr float kGlideTime = 0.5f;
constexpr float kShakeReach = 10;

// Moves add up, so each must replace the last for the board to arrive where it is sent.
constexpr std::string_view kGlide = "glide";
constexpr std::string_view kZoom = "zoom";

/// Along one axis, the centre that pulls back a board which has left a gap at `low` while it reaches past `far`, or a
/// gap at `high` while it reaches past `near`.
float pullBack(float centre, float length, float near, float low, float high, float far) {
    const float half = length / 2;
    if (centre - half > low && centre + half > far)
        return std::max(low + half, high - half);
    if (centre + half < high && centre - half < near)
        return std::min(low + half, high - half);
    return centre;
}

} // namespace

// Fingers and wheel

void BombNavigation::changeListTouch(const Touch& touch, ChangeTouch kind) {
    switch (kind) {
    case ChangeTouch::Move:
        if (const auto record = std::ranges::find(touches, touch.id, &TouchRecord::id); record != touches.end())
            record->location = touch.location;
        return;
    case ChangeTouch::Add:
        touches.push_back({touch.id, touch.location});
        break;
    case ChangeTouch::Remove:
        std::erase_if(touches, [&](const TouchRecord& record) { return record.id == touch.id; });
        break;
    }
    if (touches.size() == 2) {
        pinchCentre = mix(touches[0].location, touches[1].location, 0.5f);
        pinchAnchor = boardNode.toLocal(pinchCentre);
        pinchDistance = getSpan();
    }
}

bool BombNavigation::follow(const Touch& touch) {
    changeListTouch(touch, ChangeTouch::Move);
    if (touches.size() < 2)
        return pan(touch.getDelta());
    pinch(touch);
    return true;
}

bool BombNavigation::pan(Vec2 step) {
    if (step.length() <= kRestingStep)
        return false;
    flingVector = step.length() > kFlingStep ? std::optional(step * kFlingReach) : std::nullopt;
    shift(step);
    return true;
}

void BombNavigation::pinch(const Touch& touch) {
    const float growth = getSpan() - pinchDistance;
    pinchDistance = getSpan();
    if (std::abs(growth) > kRestingPinch) {
        const float factor = 1 + std::abs(growth) / kDoublingPinch;
        zoomBy(growth > 0 ? factor : 1 / factor);
        shift(pinchCentre - boardNode.toWorld(pinchAnchor));
    } else if (touch.id == touches[0].id) {
        shift(touch.getDelta());
    }
}

void BombNavigation::turnWheel(float steps) {
    zoomBy(steps > 0 ? kWheelIn : kWheelOut);
}

void BombNavigation::zoomBy(float factor) {
    // The only limit is that of the numbers: mapping a touch to the board divides by the square of the scale.
    if (const float scale = boardNode.getScale() * factor; std::isnormal(scale * scale))
        boardNode.setScale(scale);
}

// The board's own motion

void BombNavigation::fling() {
    if (flingVector)
        boardNode.runNamedAction(kGlide,
                                 sequence(sineOut(moveBy(kGlideTime, *flingVector)), call([this] { checkBound(); })));
    else
        checkBound();
}

void BombNavigation::checkBound() {
    const Size size = boardNode.getContentSize() * boardNode.getScale();
    const float low = kBottomBarHeight + kEndMargin - kTopBarHeight;
    const float high = view.height - kEndMargin;
    const Vec2 place{
        pullBack(boardNode.getPositionX(), size.width, 0, kSideMargin, view.width - kSideMargin, view.width),
        pullBack(boardNode.getPositionY(), size.height, low, low, high, high)};
    boardNode.runNamedAction(kGlide, sineOut(moveTo(kGlideTime, place)));
}

void BombNavigation::scaleToFitScreen(float wait) {
    const Rect area{0, kBottomBarHeight, view.width, view.height - kTopBarHeight - kBottomBarHeight};
    const Size size = boardNode.getContentSize();
    const float scale = std::min(area.width / size.width, area.height / size.height);
    if (wait == 0) {
        boardNode.setScale(scale);
        boardNode.setPosition(area.centre());
        return;
    }
    boardNode.runNamedAction(kZoom, sequence(delay(wait), sineOut(scaleTo(kGlideTime, scale))));
    boardNode.runNamedAction(kGlide, sequence(delay(wait), sineOut(moveTo(kGlideTime, area.centre()))));
}

void BombNavigation::zoomTo(float scale, float wait, std::function<void()> onArrival) {
    boardNode.runNamedAction(kZoom, sequence(delay(wait), scaleTo(kGlideTime, scale), call(std::move(onArrival))));
}

void BombNavigation::shake() {
    boardNode.runNamedAction(kGlide, tremble(boardNode.getPosition(), kShakeReach));
}

} // namespace kavrin
