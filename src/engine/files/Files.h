#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Finds and reads assets, and keeps the list of those that were asked for in vain.
class Files {
public:
    /// Starts on the folder "assets" beside the running program.
    Files();

    void setAssetFolder(std::string folder) { assetFolder = std::move(folder); }

    /// Takes one of the four parts of the asset key. Assets ship unencrypted, so the key is only held.
    void setAssetKeyPart(int index, std::uint32_t value) { assetKey.at(index) = value; }
    const std::array<std::uint32_t, 4>& getAssetKey() const { return assetKey; }

    /// Where an asset lies; an absolute path stands for itself.
    std::string fullPath(std::string_view asset) const;
    bool exists(std::string_view asset) const;

    /// The whole asset; one that cannot be read is reported missing.
    std::optional<std::string> read(std::string_view asset);

    /// Notes an asset, sheet frame or text that is absent or unusable, with one log line the first time.
    void reportMissing(std::string_view name);
    const std::set<std::string>& getMissing() const { return missing; }

private:
    std::string assetFolder;
    std::array<std::uint32_t, 4> assetKey{};
    std::set<std::string> missing;
};

Files& files();

/// The bytes of any regular file. Safe on any thread.
std::optional<std::string> readFile(const std::string& path);
/// The same, or nothing and why: one that is not there, that may not be opened, or that is no regular file.
std::optional<std::string> readFile(const std::string& path, std::error_code& error);

/// The folder that holds the running program.
std::string programFolder();

} // namespace engine
