#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

#include <csignal>

namespace kavrin {

/// The connection to the user's desktop. While it lasts, SIGINT and SIGTERM arrive as SDL's quit event, and so does
/// SIGHUP, which the closing of the terminal that started the game sends, unless the game was started to ignore it.
class Display {
public:
    /// Throws `std::runtime_error` when there is none.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The largest window of 3:5 that fits the screen, in the desktop's units.
    Size getBestWindowSize() const;

private:
    struct sigaction hangUp {};
};

/// Whether the environment names a desktop to show windows on, of X11 or Wayland.
bool hasDesktop();

/// The part of a window that the game is laid out for. The screens are made for upright phones and tablets, so a
/// window that is wider or taller than those gets bars.
Size frameWithin(Size window);

} // namespace kavrin
