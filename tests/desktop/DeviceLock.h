#pragma once

#include "desktop/FolderLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

/// Where a lock beside `/dev/null` would be, which root may make there.
inline const std::string kDeviceLock = std::string("/dev/") + kavrin::FolderLock::kFileName;

/// Whether no lock stands beside `/dev/null` now. One that a copy of the game left there, a plain empty file, is
/// removed first; anything else there is left alone, and then a test cannot tell whether the game makes one.
inline bool clearDeviceLock() {
    struct stat status {};
    if (lstat(kDeviceLock.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_size == 0 && unlink(kDeviceLock.c_str()) == 0;
}
