#pragma once

#include <cstdint>
#include <string>
#include <system_error>

namespace kavrin {

/// Tells the player, once, that the game can't be saved, when the settings file can no longer be written. A write that
/// succeeds later lifts it, so that the next failure is told again. A settings file that could not be read, and so is
/// never written, is told once too.
class SaveWarning {
public:
    /// Looks at how the reading and the writing fare; called every frame.
    void update();

private:
    /// The run of failed writes told last.
    std::uint64_t told = 0;
    bool toldUnread = false;
};

/// Why the data folder or a file in it could not be read or written: a common cause in the player's language, and any
/// other in the system's words.
std::string describeFileError(const std::error_code& error);

} // namespace kavrin
