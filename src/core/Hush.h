#pragma once

#include <functional>

namespace kavrin {

/// While one lives, nothing that is seen, heard or felt begins: no sound plays, the phone does not vibrate, and the
/// effects, celebrations, banners and toasts stay away, or are over at once. A turn that is played out because its
/// screen is being left runs under one, so that it stores all that it would and the player notices none of it. Hushes
/// nest.
class Hush {
public:
    Hush();
    ~Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    static bool isOn();
    /// A step for later that a hushed turn sets up stays hushed when it runs, for a screen that stays behind the
    /// background and comes back.
    static std::function<void()> keep(std::function<void()> step);
};

} // namespace kavrin
