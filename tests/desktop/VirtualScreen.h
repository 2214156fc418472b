#pragma once

#include "desktop/ChildProcess.h"
#include "engine/render/Image.h"

#include <string>
#include <vector>

/// An X server of the test's own, with no window manager, and a look at the windows on it.
class VirtualScreen {
public:
    /// A message window, as SDL shows one.
    struct Dialog {
        unsigned long id = 0;
        std::string title;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit VirtualScreen(int width = 1280, int height = 1000);

    /// Waits for the server; false if it does not come.
    bool start();
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    /// The word that puts a command on this screen: DISPLAY=:N.
    const std::string& getVariable() const { return variable; }
    /// Ends the server, as a desktop that goes away would.
    void stop() { server.terminate(); }

    /// The dialogs mapped on the screen now.
    std::vector<Dialog> listDialogs() const;
    /// What the screen shows within the dialog.
    engine::Image capture(const Dialog& dialog) const;

private:
    int width;
    int height;
    ChildProcess server;
    std::string variable;
};
