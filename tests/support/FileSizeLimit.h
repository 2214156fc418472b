#pragma once

#include "engine/storage/SettingsStore.h"

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file grows past a few bytes: neither a copy of a damaged settings file nor the file itself can be
/// written, as on a full disk. The writes under way of the store, or of the one that the game uses then, end before it
/// goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(engine::SettingsStore* store = nullptr) : store(store) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{kMostBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        (store ? *store : engine::settings()).waitForDisk();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    static constexpr rlim_t kMostBytes = 8;

    /// The game's own is made anew at each launch.
    engine::SettingsStore* store;
    rlimit before{};
    /// Or else a write past the limit ends the process.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
