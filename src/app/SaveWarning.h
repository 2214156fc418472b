#pragma once

#include "engine/storage/SettingsStore.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <system_error>

namespace kavrin {

/// Tells the player, once, that the game can't be saved, when the settings file can no longer be written. A write that
/// succeeds later lifts it, takes it down if it still shows, and lets the next failure be told again. A save that the
/// player asked for, such as into a slot, is told whenever it fails. A settings file that could not be read, and so is
/// never written, is told once too, and so is one of which not all could be read, with where its copy was kept or why
/// none could be; a save that the player asks for then tells it again. A notice that shows over the first-run language
/// screen shows again, once, when the player has chosen there, in the language chosen, if it still holds.
///
/// Its notices follow one another in the toast, each for as long as it takes to read at a calm pace, so that none hides
/// another. A toast of the game's own that cuts one short has it told again once it has gone, and is never cut short by
/// one.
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

    /// The notice about the file as it was read, when one is due, or `again`.
    std::string lookAtReading(bool choosing, bool again);
    /// The notice about a failed write, when one is due, or `again`.
    std::string lookAtWriting(const engine::SettingsStore::WriteHealth& health, bool choosing, bool again);
    void addNotice(Subject subject, std::string text);
    /// Takes the notice of the subject down, or out of the queue, once it is no longer so.
    void withdraw(Subject subject);
    /// Shows the notice that waits first, once nothing shows.
    void showNext();

    Reading toldReading;
    /// The reading was told while the language was being chosen.
    bool retellReading = false;
    /// The run of failed writes told last.
    std::uint64_t told = 0;
    /// The failed saves that the player asked for, told last.
    std::uint64_t toldAsked = 0;
    /// The writes that had succeeded at the last look.
    std::uint64_t toldSuccesses = 0;
    /// A failed write was told while the language was being chosen.
    bool retellWriting = false;
    std::optional<Notice> showing;
    /// The earliest first.
    std::deque<Notice> waiting;
};

/// How long a notice shows: long enough to read it at a calm pace.
float readingTime(std::string_view notice);

/// Why the data folder or a file in it could not be written: a common cause in the player's language, and any other in
/// the system's words.
std::string describeFileError(const std::error_code& error);
/// The same for a file that could not be read.
std::string describeReadError(const std::error_code& error);

} // namespace kavrin
