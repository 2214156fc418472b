/*
 * Keeps a stack of destroy functions, pushed as services are made and popped at shutdown.
 */
#include "engine/base/Service.h"

#include <vector>

namespace engine {

namespace {

std::vector<void (*)()>& destructors() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::atShutDown(void (*destroy)()) {
    destructors().push_back(destroy);
}

void shutDownServices() {
    while (!destructors().empty()) {
        // Taken off before the call, so a service that gets made during `destroy` lands on top and
        // goes in the same loop.
        const auto destroy = destructors().back();
        destructors().pop_back();
        destroy();
    }
}

} // namespace engine
