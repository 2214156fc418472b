#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

enum class FillFrom { Left = 0, Right = 1, Bottom = 2, Top = 3 };

/// A sprite that shows only a part of its picture, from one edge on. It starts empty.
class ProgressBar : public Sprite {
public:
    ProgressBar(Picture shown, FillFrom startEdge) : Sprite(std::move(shown)), edge(startEdge) {}

    /// Held within 0 to 100.
    void setPercent(float value) { percent = value > 0 ? std::min(value, 100.0f) : 0; }
    float getPercent() const { return percent; }

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;

private:
    FillFrom edge;
    float percent = 0;
};

/// Takes a `ProgressBar` from its present percentage to another.
Action progressTo(float duration, float percent);

} // namespace engine
