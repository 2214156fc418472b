/*
 * Runs an Xvfb server as a child process and looks at its windows through Xlib. The constructor
 * launches the server, and start() must succeed before the other calls, since it stores the
 * DISPLAY word from which listDialogs() and capture() take the server's address. Each of those two
 * opens a connection of its own and closes it on return, so no Xlib state outlives a call. A
 * Dialog is a snapshot: capture() uses its stored position and size without asking the window
 * again.
 */
#include "desktop/VirtualScreen.h"

#include "support/Eventually.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// The items of a window's property of 8 or 32 bits, as X hands them over.
template <class Item>
std::vector<Item> readProperty(Display* display, Window window, const char* name, Atom type) {
    // Item must match the property's format: char for 8 bits, long for 32. The limit of 1024
    // counts 32-bit units, so at most 4096 bytes of text are read. A missing property or one of
    // another type gives an empty vector.
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType,
                           &format, &count, &left, &data) == Success &&
        data) {
        const auto* first = reinterpret_cast<const Item*>(data);
        items.assign(first, first + count);
    }
    if (data)
        XFree(data);
    return items;
}

bool isDialog(Display* display, Window window) {
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Xlib hands 32-bit items over as longs.
    return std::ranges::count(readProperty<long>(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM),
                              static_cast<long>(dialog)) > 0;
}

} // namespace

// With -displayfd 1 the server picks a free display number and prints it to its standard output,
// where start() reads it. Without -noreset it would reset whenever its last client disconnects.
VirtualScreen::VirtualScreen(int width, int height)
    : width(width), height(height), server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                                            std::to_string(width) + "x" + std::to_string(height) + "x24"}) {}

bool VirtualScreen::start() {
    // The newline marks the number as complete; without this wait, "12" could be read as 1. Output
    // "99\n" gives "DISPLAY=:99".
    if (!eventually([&] { return server.getOutput().ends_with('\n'); }))
        return false;
    variable = "DISPLAY=:" + std::to_string(std::stoi(server.getOutput()));
    return true;
}

std::vector<VirtualScreen::Dialog> VirtualScreen::listDialogs() const {
    const Connection display(XOpenDisplay(variable.substr(variable.find('=') + 1).c_str()), XCloseDisplay);
    std::vector<Dialog> dialogs;
    if (!display)
        return dialogs;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // With no window manager to wrap them in frames, top-level windows are direct children of the
    // root, so their x and y are screen coordinates.
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
    for (unsigned int index = 0; index < count; ++index) {
        XWindowAttributes attributes;
        const Window window = children[index];
        if (!XGetWindowAttributes(display.get(), window, &attributes) || attributes.map_state != IsViewable ||
            !isDialog(display.get(), window))
            continue;
        const auto title =
            readProperty<char>(display.get(), window, "_NET_WM_NAME", XInternAtom(display.get(), "UTF8_STRING", False));
        dialogs.push_back(
            {window, {title.begin(), title.end()}, attributes.x, attributes.y, attributes.width, attributes.height});
    }
    if (children)
        XFree(children);
    return dialogs;
}

engine::Image VirtualScreen::capture(const Dialog& dialog) const {
    const Connection display(XOpenDisplay(variable.substr(variable.find('=') + 1).c_str()), XCloseDisplay);
    engine::Image image;
    if (!display)
        return image;
    // Reads from the root window, so anything covering the dialog is in the picture too. The
    // rectangle must lie wholly on the screen, or X answers with an error.
    XImage* shot = XGetImage(display.get(), DefaultRootWindow(display.get()), dialog.x, dialog.y,
                             static_cast<unsigned int>(dialog.width), static_cast<unsigned int>(dialog.height),
                             AllPlanes, ZPixmap);
    if (!shot)
        return image;
    image = engine::Image::filled(dialog.width, dialog.height, {});
    constexpr int kByte = 0xff;
    for (int y = 0; y < dialog.height; ++y)
        for (int x = 0; x < dialog.width; ++x) {
            // At depth 24 a pixel holds red, green and blue from high byte to low: 0x336699
            // becomes 0x33, 0x66, 0x99.
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.at(x, y) = {static_cast<std::uint8_t>((pixel >> 16) & kByte),
                              static_cast<std::uint8_t>((pixel >> 8) & kByte),
                              static_cast<std::uint8_t>(pixel & kByte)};
        }
    XDestroyImage(shot);
    return image;
}
