/*
 * Opens the SDL window with its OpenGL ES context and fits the stage into it. Showing and
 * capturing both go through the same drawing step, which works out the viewport anew each time, so
 * a resize needs no handling of its own. Turning a window place into a scene point uses that same
 * viewport, which keeps input in line with what is drawn.
 */
#include "engine/render/Window.h"

#include "engine/scene/Stage.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* openWindow(const std::string& title, Size size, const SurfaceFormat& format) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open an OpenGL ES window");
    return window;
}

void* openContext(SDL_Window* window) {
    void* context = SDL_GL_CreateContext(window);
    if (!context)
        fail("cannot start OpenGL ES 2");
    return context;
}

// At least 1 each way, so that the divisions by these sizes hold even for a window without area.
Size measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members' order matters: video starts before the window and the window before its context,
// and they are torn down in reverse, also when a later step throws.
Window::Window(const std::string& title, Size size, const SurfaceFormat& format)
    : window(openWindow(title, size, format), SDL_DestroyWindow),
      context(openContext(window.get()), SDL_GL_DeleteContext) {}

Size Window::getPixelSize() const {
    return measure(SDL_GL_GetDrawableSize, window.get());
}

Rect Window::getViewport() const {
    const Size surface = getPixelSize();
    const Size frame = stage().getFrameSize();
    // The smaller ratio makes the whole frame fit. A 400 by 300 frame on a 1200 by 600 surface is
    // scaled by 2 to 800 by 600, with its corner at 200, 0.
    const Size fitted = frame * std::min(surface.width / frame.width, surface.height / frame.height);
    const Vec2 corner = surface.centre() - fitted.centre();
    return {std::round(corner.x), std::round(corner.y), std::max(std::round(fitted.width), 1.0f),
            std::max(std::round(fitted.height), 1.0f)};
}

void Window::draw() {
    const Rect viewport = getViewport();
    gpu.draw(stage().render(viewport.width / viewSize().width), viewport);
}

void Window::present() {
    draw();
    SDL_GL_SwapWindow(window.get());
}

// Reads the frame just drawn and does not swap, so the window goes on showing the previous one.
Image Window::capture() {
    draw();
    const Size surface = getPixelSize();
    return gpu.readPixels(static_cast<int>(surface.width), static_cast<int>(surface.height));
}

Vec2 Window::toScene(Vec2 place) const {
    const Size units = measure(SDL_GetWindowSize, window.get());
    // Desktop units and pixels differ on high-density displays, so the place goes over as a share.
    // Its y is flipped, since the desktop counts from the top. A place on the bars ends up outside
    // the view.
    const Vec2 pixel = getPixelSize().at(place.x / units.width, 1 - place.y / units.height);
    const Rect viewport = getViewport();
    return viewSize().at((pixel.x - viewport.x) / viewport.width, (pixel.y - viewport.y) / viewport.height);
}

} // namespace engine
