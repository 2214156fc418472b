#pragma once

#include "core/Namespace.h"

#include <functional>
#include <thread>

namespace kavrin {

/// Xlib ends the process from inside the call that finds the X display gone, so nothing after that call runs. While a
/// watch lasts, such a call made on its thread within one of its `Call`s first runs the watch's last words. The main
/// loop marks only its own calls, made while no game code is halfway, so the last words find every screen whole.
/// SDL tells of a lost Wayland display with its quit event instead.
class DisplayWatch {
public:
    /// The last words must draw nothing and leave the display alone. One watch at a time.
    explicit DisplayWatch(std::function<void()> lastWords);
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    /// Marks a call that may find the display gone, for as long as it lasts.
    class Call {
    public:
        explicit Call(DisplayWatch& watch) : watch(watch) { watch.calling = true; }
        ~Call() { watch.calling = false; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        DisplayWatch& watch;
    };

    /// What the loss of the display runs, on whichever thread found it; public for Xlib's sake.
    void onLoss();

private:
    std::function<void()> lastWords;
    std::thread::id owner;
    bool calling = false;
};

} // namespace kavrin
