#include "jni/HostedApplication.h"

#include <memory>

namespace kavrin {

std::optional<Application>& hostedApplication() {
    // Not destroyed at exit: by then the services that its destructor shuts down are gone.
    static auto* const owner = std::make_unique<std::optional<Application>>().release();
    return *owner;
}

} // namespace kavrin
