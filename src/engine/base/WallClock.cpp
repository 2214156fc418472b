/*
 * Reads the system clock until a virtual time is set, which from then on moves through `advance`.
 */
#include "engine/base/WallClock.h"

#include "engine/base/Service.h"

#include <chrono>

namespace engine {

double WallClock::now() const {
    if (virtualNow)
        return *virtualNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::advance(double seconds) {
    // Without a virtual time the step is dropped, as the system clock moves by itself.
    if (virtualNow)
        *virtualNow += seconds;
}

WallClock& wallClock() {
    return service<WallClock>();
}

} // namespace engine
