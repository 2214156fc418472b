#pragma once

#include "engine/files/JsonDocument.h"
#include "engine/storage/SettingsStore.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Keeps the bytes of every write that reached the file, in order: each is what a kill after it would leave. It writes
/// through the ordinary disk, after `delay`.
class WriteLog {
public:
    explicit WriteLog(std::chrono::milliseconds delay = {}) : delay(delay) {}

    engine::SettingsStore::Disk disk() const {
        return [kept = shared, delay = delay](const engine::SettingsPlace& place, std::string_view bytes, bool sync) {
            std::this_thread::sleep_for(delay);
            const std::error_code error = engine::replaceFile(place, bytes, sync);
            const std::lock_guard lock(kept->mutex);
            if (!error)
                kept->files.emplace_back(bytes);
            return error;
        };
    }

    /// Has the store write each flush before the flush returns, through this log, so that none is left out.
    void takeEveryWrite() const {
        engine::settings().setDisk(disk());
        engine::settings().setWriteBehind(false);
    }

    std::vector<std::string> getFiles() const {
        const std::lock_guard lock(shared->mutex);
        return shared->files;
    }

    /// A number or flag of each write, with `fallback` where the write has none.
    std::vector<int> numbersOf(const char* key, int fallback = 0) const {
        std::vector<int> numbers;
        for (const std::string& file : getFiles()) {
            const engine::JsonDocument document(file);
            const auto found = document.FindMember(key);
            if (found == document.MemberEnd())
                numbers.push_back(fallback);
            else if (found->value.IsBool())
                numbers.push_back(found->value.GetBool());
            else
                numbers.push_back(found->value.IsNumber() ? static_cast<int>(found->value.GetDouble()) : fallback);
        }
        return numbers;
    }

    void clear() {
        const std::lock_guard lock(shared->mutex);
        shared->files.clear();
    }

private:
    struct Kept {
        std::mutex mutex;
        std::vector<std::string> files;
    };

    std::shared_ptr<Kept> shared = std::make_shared<Kept>();
    std::chrono::milliseconds delay;
};
