#pragma once

#include "engine/render/Window.h"

/// Draws the stage on the offscreen driver, at the stage's frame size, for pixel checks and screenshots.
class Canvas {
public:
    Canvas();

    engine::Image capture() { return window.capture(); }
    /// The colour drawn at a point of the scene.
    engine::Color colorAt(engine::Vec2 point);

private:
    engine::Window window;
};
