#pragma once

#include <cstdint>

namespace kavrin {

/// Tells the player, once, that the game can't be saved, when the settings file can no longer be written. A write that
/// succeeds later lifts it, so that the next failure is told again.
class SaveWarning {
public:
    /// Looks at how the writing fares; called every frame.
    void update();

private:
    /// The run of failed writes told last.
    std::uint64_t told = 0;
};

} // namespace kavrin
