#pragma once

#include "engine/storage/SettingsFiles.h"
#include "engine/storage/SettingsValues.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace engine {

/// How the writing of the settings file fares, for whoever tells the player.
struct WriteHealth {
    /// Why the last write failed; empty since one succeeded, and after the store opened a folder.
    std::error_code error;
    /// One more each time the writes begin to fail: at a failure after a success, or after the store opened a folder.
    std::uint64_t failures = 0;
    /// A write is under way or waits: `error` may not tell of the last flush yet.
    bool writing = false;
    /// One more each time a save that the player asked for does not reach the file, however the writes fared before.
    std::uint64_t askedFailures = 0;
    /// One more at each write that succeeds.
    std::uint64_t successes = 0;
};

/// Puts bytes in place of the settings file whole, or fails and leaves the old one.
using SettingsDisk = std::function<std::error_code(const SettingsPlace& place, std::string_view bytes, bool sync)>;

/// The values as the settings file holds them, or nothing if JSON cannot hold one, such as a number that is not finite.
/// The bytes of a text go as they are; the store holds only UTF-8.
std::optional<std::string> settingsToJson(const SettingsValues& values);

/// The thread that writes the settings file. A job that comes while it writes waits as the one pending, until a newer
/// one takes its place: a burst of flushes costs one write of the newest values, and the file never goes back to older
/// ones.
class SettingsWriter {
public:
    struct Job {
        std::shared_ptr<const SettingsPlace> place;
        SettingsValues values;
        bool sync = true;
        /// Holds a save that the player asked for, such as into a slot.
        bool asked = false;
    };

    SettingsWriter() = default;
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;
    /// Writes what is pending before it goes.
    ~SettingsWriter();

    /// Never waits for a write under way. A job that takes the place of one pending holds what that one asked for.
    void hand(Job job);

    /// Waits until nothing is pending or under way, and tells whether the last write failed.
    bool isFailingOnceIdle();
    bool isFailing();
    WriteHealth getHealth();
    /// The next flush then writes only if something changed.
    void forgetFailure();
    /// Writes through another disk from now on, after the writes under way.
    void setDisk(SettingsDisk newDisk);

private:
    void run();

    SettingsDisk disk = replaceFile;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> pending;
    bool busy = false;
    bool failing = false;
    WriteHealth health;
    bool stopping = false;
    std::thread thread;
};

} // namespace engine
