#pragma once

#include "engine/render/Gpu.h"

struct SDL_Window;

namespace engine {

/// The bits that an application wants its surface to have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// A resizable window with an OpenGL ES context, which shows the stage as large as fits, between black bars.
class Window {
public:
    /// The size is in the desktop's units. Throws `std::runtime_error` when there is no display or no GL.
    Window(const std::string& title, Size size, const SurfaceFormat& format = {});

    SDL_Window* getHandle() const { return window.get(); }
    Size getPixelSize() const;

    /// Draws the stage and shows it.
    void present();
    /// Draws the stage and returns the surface's pixels.
    Image capture();

    /// The scene's point under a place of the window, given in the desktop's units from the top left.
    Vec2 toScene(Vec2 place) const;

private:
    /// SDL's video system, for as long as a window needs it.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Rect getViewport() const;
    void draw();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Gpu gpu;
};

} // namespace engine
