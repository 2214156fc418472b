/*
 * Draws a picture smaller and darker while the finger that holds it is over it, and calls back
 * only if that finger lifts inside.
 */
#include "engine/widgets/Button.h"

namespace engine {

namespace {

constexpr float kPressedScale = 0.92f;
constexpr Color kPressedTint{220, 220, 220};

} // namespace

Button::Button(Picture shown, std::function<void()> onClick) : Sprite(std::move(shown)) {
    grip->onPress = grip->onDrag = [this](const Touch& touch) { fingerInside = covers(touch.location); };
    grip->onLift = [this, onClick = std::move(onClick)](const Touch& touch) {
        if (covers(touch.location))
            onClick();
    };
}

void Button::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    // Scales about the centre c: 0.92c + 0.08c = c, so the picture shrinks in place.
    const Transform sunk{{kPressedScale, 0}, {0, kPressedScale}, getContentSize().centre() * (1 - kPressedScale)};
    if (grip->isHeld() && fingerInside)
        Sprite::draw(renderer, toScene * sunk, shown * kPressedTint);
    else
        Sprite::draw(renderer, toScene, shown);
}

} // namespace engine
