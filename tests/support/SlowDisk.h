#pragma once

#include "engine/storage/SettingsStore.h"

#include <chrono>
#include <thread>

/// A disk that takes its time over every write, as a busy one does.
inline engine::SettingsStore::Disk slowDisk(std::chrono::milliseconds delay = std::chrono::milliseconds(50)) {
    return [delay](const engine::SettingsPlace& place, std::string_view bytes, bool sync) {
        std::this_thread::sleep_for(delay);
        return engine::replaceFile(place, bytes, sync);
    };
}
