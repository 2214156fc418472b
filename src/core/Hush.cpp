#include "core/Hush.h"

namespace kavrin {

namespace {

/// One thread plays the game, and every hush ends where it began, so a count is all that is kept.
int depth = 0;

} // namespace

Hush::Hush() {
    ++depth;
}

Hush::~Hush() {
    --depth;
}

bool Hush::isOn() {
    return depth > 0;
}

std::function<void()> Hush::keep(std::function<void()> step) {
    if (!isOn())
        return step;
    return [step = std::move(step)] {
        const Hush hush;
        step();
    };
}

} // namespace kavrin
