#pragma once

#include <memory>

namespace engine {

namespace detail {
void atShutDown(void (*destroy)());
} // namespace detail

/// The one `T` of this run, made on first use. All state that outlives a scene is held this way, so that
/// `shutDownServices` ends a run completely and another can start in the same process. Main thread only.
template <class T>
T& service() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        detail::atShutDown([] { instance.reset(); });
    }
    return *instance;
}

/// Destroys every service, the youngest first. A service's destructor should not ask for other services.
void shutDownServices();

} // namespace engine
