#pragma once

#include "engine/scene/ProgressBar.h"

namespace engine {

/// A track, filled up to a thumb that follows the finger. It has the track's size and at first a range of 0 to 1.
class Slider : public Sprite {
public:
    Slider(Picture track, Picture fillPicture, Picture thumbPicture);

    void setRange(float newMinimum, float newMaximum);
    /// Held within the range.
    void setValue(float newValue);
    float getValue() const { return value; }

private:
    Ref<ProgressBar> fill;
    Ref<Sprite> thumb;
    float minimum = 0;
    float maximum = 1;
    float value = 0;
};

} // namespace engine
