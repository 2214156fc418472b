#pragma once

#include "desktop/DesktopInput.h"
#include "desktop/DisplayWatch.h"
#include "desktop/RestReport.h"

namespace engine {
class Window;
} // namespace engine

namespace kavrin {

class Application;

/// Runs a launched application in a window: events, ticks, drawing, and sleep in between.
class MainLoop {
public:
    MainLoop(Application& application, Window& window);

    /// Returns when the game quits, the window is closed or the process is told to end. Should the X display go, every
    /// game is stored before the process ends.
    void run();

private:
    void runInForeground();
    void waitInBackground();
    void pollEvents();
    bool poll(SDL_Event& event);
    /// One frame with its share of the input.
    void tick(float interval);
    /// Plays the input still queued in frames of its own.
    void deliverAll();
    void setMinimised(bool minimised);

    Application& application;
    Window& window;
    DesktopInput input;
    DisplayWatch watch;
    RestReport rest;
};

} // namespace kavrin
