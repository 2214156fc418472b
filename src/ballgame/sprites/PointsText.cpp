/*
 * Both ways of rising begin in `start`, which stops the rise under way and resets text, place and
 * opacity, so a new removal replaces the last one. When hushed, they clear the text instead.
 */
#include "ballgame/sprites/PointsText.h"

#include "core/Hush.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr Color kPointsColor{172, 232, 251};
constexpr Vec2 kRise{0, 50};
constexpr float kFlightWait = 0.8f;
constexpr float kStepTime = 0.5f;

} // namespace

PointsText::PointsText() : GameText("", 40) {
    setColor(kPointsColor);
    setOutline(kCaptionOutline, 2);
    clear();
}

void PointsText::riseFromScore(int points, Vec2 scoreCentre) {
    if (Hush::isOn())
        return clear();
    // Starts fully transparent, so nothing is seen during the wait before the fade-in.
    start("+" + std::to_string(points), scoreCentre, 0);
    runAction(
        sequence(delay(kFlightWait), fadeIn(kStepTime), backOut(moveBy(kStepTime, kRise)), fadeOut(kStepTime), hide()));
}

void PointsText::riseFromLine(std::string_view content, const BoardGrid& grid, std::span<const PlacedCode> eaten) {
    if (Hush::isOn())
        return clear();
    // Needs at least three removed balls.
    start(content, grid.centreOf(eaten[2].cell), 255);
    // The rise takes 0.6 seconds and the fade 1, so the text hides after a full second.
    runAction(sequence(spawn(fadeOut(1), backOut(moveBy(0.6f, kRise))), hide()));
}

void PointsText::start(std::string_view content, Vec2 place, int opacity) {
    stopAllActions();
    setText(content);
    setPosition(place);
    setOpacity(opacity);
    setVisible(true);
}

void PointsText::clear() {
    stopAllActions();
    setVisible(false);
}

} // namespace kavrin
