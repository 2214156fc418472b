/*
 * Opens a window without a screen and reads back the pixels drawn in it.
 */
#include "support/Canvas.h"

#include "engine/scene/Stage.h"

#include <cstdlib>

using namespace engine;

namespace {

Window openOffscreen(Size size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {"Canvas", size};
}

} // namespace

Canvas::Canvas() : Canvas(stage().getFrameSize()) {}

Canvas::Canvas(Size windowSize) : window(openOffscreen(windowSize)) {}

Color Canvas::colorAt(Vec2 point) {
    const Image image = capture();
    const Vec2 pixel = point * (static_cast<float>(image.width) / viewSize().width);
    // Image rows count from the top and scene points from the bottom: in an image 100 high, y 0 is
    // row 99.
    return image.at(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y));
}
