#pragma once

#include "core/Namespace.h"

#include <stdexcept>
#include <string>

namespace kavrin {

/// Another copy of the game plays on the folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::string& folder);

    const std::string& getFolder() const { return folder; }

private:
    std::string folder;
};

/// Keeps a second copy of the game off the data folder that this one plays on. It is a lock on a file there, which the
/// system drops as the process ends, however it ends; the file itself means nothing.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `FolderInUse` while another copy holds it. A folder that cannot be
    /// locked for another reason is played on all the same, after a word in the log.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "kavrin.lock";

private:
    int handle = -1;
};

} // namespace kavrin
