#pragma once

#include "engine/storage/SettingsStore.h"
#include "support/Player.h"

/// What a launch would find of the named keys if the process ended now, once the writes under way are on the disk. A
/// name that ends in '*' stands for all that begin so.
engine::SettingsStore::Values storedKeys(const Player& player, const std::vector<std::string>& names);
