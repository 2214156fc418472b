#pragma once

#include "engine/storage/SettingsStore.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <system_error>

namespace kavrin {

/// Tells the player, once, that the game can't be saved, when the settings file can no longer be written. A write that
/// succeeds later lifts it, so that the next failure is told again. A settings file that could not be read, and so is
/// never written, is told once too, and so is one of which not all could be read, with where its copy was kept or why
/// none could be. A notice that shows over the first-run language screen shows again, once, when the player has chosen
/// there, in the language chosen, if it still holds.
///
/// Its notices follow one another in the toast, each for as long as it would show alone, so that none hides another. A
/// toast of the game's own that cuts one short has it told again once it has gone, and is never cut short by one.
class SaveWarning {
public:
    /// Looks at how the reading and the writing fare; called every frame.
    void update();

private:
    /// What the store found when it read the file.
    struct Reading {
        std::error_code error;
        engine::SettingsStore::Damage damage;

        bool operator==(const Reading&) const = default;
    };

    /// What a notice tells of. A newer notice of the same takes the place of the one that shows or waits.
    enum class Subject : std::uint8_t { Reading, Writing };
    struct Notice {
        Subject subject;
        std::string text;
    };

    /// The notice about the file as it was read, when one is due.
    std::string lookAtReading(bool choosing);
    /// The notice about a failed write, when one is due.
    std::string lookAtWriting(bool choosing);
    void addNotice(Subject subject, std::string text);
    /// Shows the notice that waits first, once nothing shows.
    void showNext();

    Reading toldReading;
    /// The reading was told while the language was being chosen.
    bool retellReading = false;
    /// The run of failed writes told last.
    std::uint64_t told = 0;
    /// A failed write was told while the language was being chosen.
    bool retellWriting = false;
    std::optional<Notice> showing;
    /// The earliest first.
    std::deque<Notice> waiting;
};

/// Why the data folder or a file in it could not be written: a common cause in the player's language, and any other in
/// the system's words.
std::string describeFileError(const std::error_code& error);
/// The same for a file that could not be read.
std::string describeReadError(const std::error_code& error);

} // namespace kavrin
