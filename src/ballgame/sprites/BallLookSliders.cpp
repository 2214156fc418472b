/*
 * Links two sliders to the player's ball size and brightness. Values travel from the settings to
 * the sliders on entering, and back only when `applyTo` is called, so dragging alone changes
 * neither the settings nor the board.
 */
#include "ballgame/sprites/BallLookSliders.h"

#include "ballgame/sprites/SkinnedBoardView.h"
#include "core/GameClient.h"
#include "engine/scene/Stage.h"

namespace kavrin {

namespace {

constexpr float kWidthShare = 0.4f;
constexpr float kDimmest = 0.7f;
constexpr float kBrightest = 0.9f;

} // namespace

BallLookSliders::BallLookSliders(float y) {
    // In a view 1000 wide each slider is 400 wide, and they are placed at 240 and 760.
    const float inset = 0.6f * kWidthShare * viewSize().width;
    sizeSlider = addSlider({inset, y}, GameClient::kSmallestBall, GameClient::kLargestBall);
    brightnessSlider = addSlider({viewSize().width - inset, y}, kDimmest, kBrightest);
}

Ref<Slider> BallLookSliders::addSlider(Vec2 place, float lowest, float highest) {
    auto slider =
        add<Slider>(sheetFrame("bgProgressEvent.png"), sheetFrame("progressEvent.png"), sheetFrame("dot.png"));
    slider->setScale(kWidthShare * viewSize().width / slider->getContentSize().width);
    slider->setPosition(place);
    slider->setRange(lowest, highest);
    return slider;
}

void BallLookSliders::onEnter() {
    sizeSlider->setValue(game->scaleBall);
    brightnessSlider->setValue(game->brightBall);
}

void BallLookSliders::applyTo(SkinnedBoardView& view) const {
    // The exchange stores the new value and yields the old one, so the board is reworked only for
    // a value that differs.
    if (const float size = sizeSlider->getValue(); std::exchange(game->scaleBall, size) != size)
        view.applyBallSize();
    if (const float light = brightnessSlider->getValue(); std::exchange(game->brightBall, light) != light)
        view.applyBrightness();
}

} // namespace kavrin
