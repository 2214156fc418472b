#pragma once

#include "core/Namespace.h"
#include "engine/render/Window.h"

namespace kavrin {

enum class Leave;

/// One run of the game. Whoever hosts it opens the settings, installs a Java back end and gives the stage its frame
/// size, then launches it and ticks the stage. Its end saves every game that is open and shuts every service down.
class Application {
public:
    static constexpr Size kDesignResolution{480, 800};

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static SurfaceFormat getSurfaceFormat();

    void launch();
    /// Stops the frames, and saves every game that is open; sounds play out.
    void enterBackground();
    void enterForeground();
    /// Plays out and stores every open game as the end of the run does, and returns once the file holds them. It draws
    /// nothing and asks nothing of the window or the display, so it serves a run whose display has gone.
    void storeEveryGame();

private:
    void settleAndStore(Leave reason);

    bool launched = false;
};

} // namespace kavrin
