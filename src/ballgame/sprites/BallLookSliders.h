#pragma once

#include "core/Namespace.h"
#include "engine/widgets/Slider.h"

namespace kavrin {

class SkinnedBoardView;

/// Two sliders side by side across the view, for the size and the brightness of the balls.
class BallLookSliders : public Node {
public:
    explicit BallLookSliders(float y);

    /// Makes the sliders' values the player's, and shows any change on the board.
    void applyTo(SkinnedBoardView& view) const;

private:
    /// The settings screen may have changed the size meanwhile.
    void onEnter() override;
    Ref<Slider> addSlider(Vec2 place, float lowest, float highest);

    Ref<Slider> sizeSlider;
    Ref<Slider> brightnessSlider;
};

} // namespace kavrin
