#pragma once

#include "core/Namespace.h"

namespace kavrin {

class BaseGUI;

/// Tells in a debug line when the top screen comes to rest and when it sets off again, so that whoever drives the
/// window from outside can wait for a screen that takes clicks where it shows its buttons, however slow the machine.
class RestReport {
public:
    /// Looks at the scene after a frame; works nothing out unless debug lines show.
    void afterFrame();

private:
    const BaseGUI* top = nullptr;
    bool atRest = false;
    bool told = false;
};

} // namespace kavrin
