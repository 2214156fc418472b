#pragma once

#include "engine/render/Window.h"

/// Draws the stage on the offscreen driver, for pixel checks and screenshots: at the stage's frame size, or in a window
/// of another shape, between bars.
class Canvas {
public:
    Canvas();
    explicit Canvas(engine::Size windowSize);

    engine::Image capture() { return window.capture(); }
    /// The colour drawn at a point of the scene.
    engine::Color colorAt(engine::Vec2 point);

private:
    engine::Window window;
};
