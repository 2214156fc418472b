/*
 * Reads a player's settings back through a second store opened on the same folder, so the result
 * shows what the disk holds and not what the running store has in memory.
 */
#include "support/StoredGame.h"

#include <algorithm>

using namespace engine;

namespace {

bool isNamed(const std::vector<std::string>& names, std::string_view key) {
    return std::ranges::any_of(names, [key](std::string_view name) {
        return name.ends_with('*') ? key.starts_with(name.substr(0, name.size() - 1)) : key == name;
    });
}

} // namespace

SettingsStore::Values storedKeys(const Player& player, const std::vector<std::string>& names) {
    // Without this wait the second store could read the file as it was before the last writes.
    settings().waitForDisk();
    SettingsStore file;
    file.open(player.getDataFolder().getPath());
    SettingsStore::Values stored;
    for (const auto& [key, value] : file.getValues())
        if (isNamed(names, key))
            stored.emplace(key, value);
    return stored;
}
