#pragma once

#include "core/Namespace.h"
#include "engine/storage/SettingsPlace.h"

#include <stdexcept>
#include <string>

namespace kavrin {

/// Another copy of the game plays on the folder, or on the settings file that it writes.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::string& folder);

    const std::string& getFolder() const { return folder; }

private:
    std::string folder;
};

/// Keeps a second copy of the game off the data folder that this one plays on, and off the settings file that it
/// writes. It is a lock on a file in the data folder and, where the settings file there is a link, on the file of the
/// same name in the folder of the file that the link points to, where the writes go; none is made there where no file
/// can be written, as when the link points to a folder or a device. The system drops them as the process ends,
/// however it ends; the files themselves mean nothing.
class FolderLock {
public:
    /// Locks the folders of the settings file as it was found, which the store then reads and writes. Throws
    /// `FolderInUse` while another copy holds either lock, naming the folder whose lock it holds. A folder that cannot
    /// be locked for another reason is played on all the same, after a word in the log.
    explicit FolderLock(const engine::SettingsPlace& settingsFile);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "kavrin.lock";

private:
    /// A lock held, let go as it goes.
    class Held {
    public:
        Held() = default;
        /// Locks the file in the folder, given as a handle, unless it is the one that `already` holds: a second lock
        /// on it would be refused as another's. The folder goes by `name` in the messages.
        Held(int folder, const std::string& name, const Held& already);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        Held(Held&& other) noexcept;
        Held& operator=(Held&& other) noexcept;

    private:
        int handle = -1;
    };

    Held own;
    /// Of the folder that the settings file is really in, when that is another.
    Held written;
};

} // namespace kavrin
