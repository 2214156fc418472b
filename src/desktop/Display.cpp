#include "desktop/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace kavrin {

namespace {

constexpr int kShapeWidth = 3;
constexpr int kShapeHeight = 5;
// Width over height.
constexpr float kWidestShape = 3.0f / 4;
constexpr float kNarrowestShape = 9.0f / 21;
/// Leaves room for the title bar, and for panels that the desktop does not tell of.
constexpr int kUsablePercent = 90;
constexpr SDL_Rect kAssumedScreen{0, 0, 1600, 900};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL settles for a window that nobody can see, and prefers X11, which Wayland desktops blur on HiDPI.
void chooseDriver() {
    if (isSet("SDL_VIDEODRIVER"))
        return;
    if (!hasDesktop())
        throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11", SDL_HINT_OVERRIDE);
}

/// SDL turns SIGTERM into its quit event but leaves SIGHUP alone, so a hang-up is passed on as SIGTERM.
void hangUpAsTerminate(int /*signal*/) {
    const int error = errno;
    std::raise(SIGTERM);
    errno = error;
}

} // namespace

Display::Display() {
    chooseDriver();
    // SDL's defaults suit a full-screen game; this one is an ordinary window.
    SDL_SetHint(SDL_HINT_APP_NAME, "Kavrin");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUp.sa_handler == SIG_DFL) {
        struct sigaction passOn {};
        passOn.sa_handler = hangUpAsTerminate;
        sigemptyset(&passOn.sa_mask);
        passOn.sa_flags = SA_RESTART;
        sigaction(SIGHUP, &passOn, nullptr);
    }
}

Display::~Display() {
    sigaction(SIGHUP, &hangUp, nullptr);
    SDL_Quit();
}

Size Display::getBestWindowSize() const {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || SDL_RectEmpty(&screen))
        screen = kAssumedScreen;
    const int unit = std::min(screen.w / kShapeWidth, screen.h * kUsablePercent / 100 / kShapeHeight);
    return {static_cast<float>(unit * kShapeWidth), static_cast<float>(unit * kShapeHeight)};
}

bool hasDesktop() {
    return isSet("WAYLAND_DISPLAY") || isSet("DISPLAY");
}

Size frameWithin(Size window) {
    return {std::min(window.width, window.height * kWidestShape),
            std::min(window.height, window.width / kNarrowestShape)};
}

} // namespace kavrin
