#include "desktop/DisplayWatch.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace kavrin {

namespace {

DisplayWatch* watching = nullptr;
XIOErrorHandler previous = nullptr;

/// Xlib calls it once, as the connection breaks; when it returns, Xlib ends the process.
int onLostConnection(::Display* display) {
    if (watching)
        watching->onLoss();
    // Xlib's own says which display was lost, and exits.
    return previous ? previous(display) : 0;
}

} // namespace

DisplayWatch::DisplayWatch(std::function<void()> lastWords)
    : lastWords(std::move(lastWords)), owner(std::this_thread::get_id()) {
    if (watching)
        throw std::logic_error("one display watch at a time");
    watching = this;
    previous = XSetIOErrorHandler(onLostConnection);
}

DisplayWatch::~DisplayWatch() {
    XSetIOErrorHandler(previous);
    watching = nullptr;
}

void DisplayWatch::onLoss() {
    // Elsewhere, some code may be halfway through what the last words would touch.
    if (std::this_thread::get_id() != owner || !calling)
        return;
    calling = false;
    lastWords();
}

} // namespace kavrin
