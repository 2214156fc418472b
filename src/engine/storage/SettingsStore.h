#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Values that outlive a run, kept as one flat JSON object in "settings.json". Flags and numbers read as one another;
/// a value of any other wrong type, or a number that does not fit, reads as the fallback.
class SettingsStore {
public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() { flush(); }

    /// Takes over the values kept in the folder, which is made if need be; until then the store lives in memory only.
    /// A file that cannot be read is set aside as "settings.json.bad".
    void open(const std::string& folder);

    /// Whether a flush waits for the disk. Without it a flush survives a kill, but not a power cut.
    void setSyncToDisk(bool on) { syncToDisk = on; }

    bool contains(std::string_view key) const { return values.contains(key); }

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    /// Infinity and NaN, which JSON cannot hold, are ignored.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Replaces the file in one step if anything changed. On failure the old file stays and the next flush tries again.
    bool flush();

    using Value = std::variant<bool, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    const Values& getValues() const { return values; }
    void set(std::string_view key, Value value);

private:
    double getNumber(std::string_view key, double fallback) const;

    Values values;
    std::string path;
    bool changed = false;
    bool syncToDisk = true;
    bool writeFailing = false;
};

SettingsStore& settings();

} // namespace engine
