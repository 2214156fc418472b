/*
 * Turns a touch on the track into a value, and the value into a fill and a thumb position. Both
 * dragging and outside callers go through `setValue`, which keeps the three in step.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Grip.h"

namespace engine {

Slider::Slider(Picture track, Picture fillPicture, Picture thumbPicture)
    : Sprite(std::move(track)), fill(add<ProgressBar>(std::move(fillPicture), FillFrom::Left)),
      thumb(add<Sprite>(std::move(thumbPicture))) {
    const Size size = getContentSize();
    fill->setPosition(size.centre());
    setValue(minimum);

    // Wherever the thumb can be.
    const Size thumbSize = thumb->getContentSize();
    const auto grip = add<Grip>(Size{size.width + thumbSize.width, std::max(size.height, thumbSize.height)});
    grip->setAnchorPoint(kCentre);
    grip->setPosition(size.centre());
    // The grip reaches past the track's ends, so this can give a value outside the range, which
    // `setValue` clamps.
    grip->onPress = grip->onDrag = [this](const Touch& touch) {
        setValue(mix(minimum, maximum, toLocal(touch.location).x / getContentSize().width));
    };
}

void Slider::setRange(float newMinimum, float newMaximum) {
    minimum = newMinimum;
    maximum = newMaximum;
    setValue(value);
}

void Slider::setValue(float newValue) {
    value = newValue > minimum ? std::min(newValue, maximum) : minimum;
    // From 10 to 30, a value of 15 gives 0.25. An empty range gives 0 instead of dividing by zero.
    const float share = maximum > minimum ? (value - minimum) / (maximum - minimum) : 0;
    fill->setPercent(share * 100);
    thumb->setPosition(getContentSize().at(share, 0.5f));
}

} // namespace engine
