#pragma once

#include "engine/scene/Sprite.h"
#include "ui/LabelBM.h"

namespace kavrin {

enum class BubbleState { Selected = 0, Shown = 1, Hidden = 2, Counting = 5 };

/// One numbered bubble, centred on its position.
class Bubble : public Node {
public:
    /// Starts hidden.
    explicit Bubble(float diameter);

    void setNumber(int value);
    int getNumber() const { return number; }
    float getRealWidth() const { return width; }

    /// Stands there, and returns there with every change of state.
    void setPos(Vec2 place);
    /// Ends whatever the bubble was doing. Counting runs its number up to what it is cashed in for.
    void setState(BubbleState state);

    void grow(float wait, float duration);
    /// Slides over its neighbours to a place, and hides there.
    void vanishInto(Vec2 place, float duration);

private:
    void showFigure(int figure);
    void updateNumber(int shown);

    Ref<Sprite> picture;
    Ref<LabelBM> label;
    float width;
    int number = 0;
    Vec2 home;
};

} // namespace kavrin
