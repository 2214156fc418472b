#pragma once

#include "engine/storage/SettingsPlace.h"
#include "engine/storage/SettingsWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Values that outlive a run, kept as one flat JSON object in "settings.json". Flags and numbers read as one another;
/// a value of any other wrong type, a number that does not fit, or a value that does not read at all, reads as the
/// fallback.
///
/// The file is written on a thread of its own, so that no frame waits for the disk. Main thread only.
class SettingsStore {
public:
    using Disk = SettingsDisk;
    using WriteHealth = engine::WriteHealth;
    using Value = SettingsValue;
    using Values = SettingsValues;

    /// The file in the folder.
    static constexpr const char* kFileName = "settings.json";

    SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    /// Flushes, and waits for the file.
    ~SettingsStore();

    /// What of the file read at the last `open` could not be kept.
    struct Damage {
        /// Where the file as it was is kept, beside it: empty if all of it was read.
        std::string keptAs;
        /// Why no copy could be kept. While it is set, nothing is written.
        std::error_code notKept;

        explicit operator bool() const { return !keptAs.empty() || notKept; }
        bool operator==(const Damage&) const = default;
    };

    /// Takes over the values kept in the folder, which is made if need be; until then the store lives in memory only.
    /// The values of the folder before are flushed and written first.
    ///
    /// Whatever of the file is dropped, the file as it was is kept first, as "settings.json.bad" or as the first of
    /// "settings.json.bad.1", "settings.json.bad.2" … that is free, and `getDamage` tells where. A file that does not
    /// begin as a JSON object is moved there, and the store starts on defaults. Of one whose members do not all read,
    /// such as a number that no double holds, a text that is not UTF-8, or a file cut short, the members that read are
    /// kept, a copy is made and the file stays, and the next flush writes it anew without the rest. Where no copy can
    /// be made, nothing is dropped: the store plays on in memory only with what was read.
    ///
    /// A file that is there but cannot be read, such as one that the player may not read, is no damage: it stays as it
    /// is, the store lives in memory only, and `getReadError` tells why. Through a link, the file is the one that the
    /// link points to, and the link stays. The link is followed once, here: every write until the next `open` goes to
    /// the file that was read, in the folder where it was, wherever the link or that folder's path points by then.
    void open(const std::string& folder);
    /// The same on a settings file found before, such as the one that a lock was taken on.
    void open(SettingsPlace settingsFile);

    /// Why the file of the folder opened last could not be read; empty if it could. While it is set, nothing is
    /// written.
    const std::error_code& getReadError() const { return readError; }
    const Damage& getDamage() const { return damage; }
    /// The folder opened last, as it was given; empty before.
    const std::string& getFolder() const { return folder; }
    /// The settings file of the folder opened last, where the links led at the start, as the player would find it.
    const std::string& getFilePath() const { return filePath; }

    /// Whether a write waits for the disk. Without it a write survives a kill, but not a power cut.
    void setSyncToDisk(bool on) { syncToDisk = on; }

    bool contains(std::string_view key) const { return values.contains(key); }

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    /// Only UTF-8 is stored: each piece of the key or text that is not becomes the replacement character.
    void setString(std::string_view key, std::string_view value);

    /// Hands a copy of the values to the writer, if anything changed or the last write failed, and returns at once.
    /// The writer replaces the file in one step. Flushes that come while it writes are written once, with the newest
    /// values; on failure the old file stays and the next flush tries again.
    void flush();
    /// The same for a save that the player asked for, such as into a slot: if it does not reach the file, even while
    /// the store lives in memory only, `WriteHealth::askedFailures` counts it.
    void flushAsked();
    /// Waits until every flush so far is written or has failed, and tells whether the file holds the last.
    bool waitForDisk();

    /// Never waits for a write under way.
    WriteHealth getWriteHealth() const;

    /// Holds every flush back until the last hold is released, which then flushes once if any was asked for, so that
    /// values stored in pieces reach the file in one write. A write in between, or a kill, leaves the file as it was
    /// before the first hold. Holds nest.
    void hold() { ++holds; }
    void release();
    bool isHeld() const { return holds > 0; }

    /// Whether a flush returns before its write, as it does by default. A test that reads every write turns it off.
    void setWriteBehind(bool on) { writeBehind = on; }

    const Values& getValues() const { return values; }
    /// Infinity and NaN, which JSON cannot hold, are ignored.
    void set(std::string_view key, Value value);

    /// Writes through another disk from now on, after the writes under way.
    void setDisk(Disk disk);

private:
    double getNumber(std::string_view key, double fallback) const;
    /// Plays on in memory only, and keeps off the file.
    void leaveAlone(std::error_code error, std::string_view failed);

    Values values;
    std::string folder;
    std::string filePath;
    /// Shared with the writes under way; none while the store lives in memory only.
    std::shared_ptr<const SettingsPlace> place;
    std::error_code readError;
    Damage damage;
    bool changed = false;
    bool syncToDisk = true;
    bool writeBehind = true;
    int holds = 0;
    /// A flush came while held.
    bool heldBack = false;
    /// The next write holds a save that the player asked for.
    bool asked = false;
    /// Saves that the player asked for while the store lived in memory only.
    std::uint64_t askedInMemory = 0;
    std::unique_ptr<SettingsWriter> writer;
};

SettingsStore& settings();

} // namespace engine
