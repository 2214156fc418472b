#include "desktop/FolderLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kavrin {

FolderInUse::FolderInUse(const std::string& folder)
    : std::runtime_error(fmt::format("Kavrin is already running on {}", folder)), folder(folder) {}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Not handed down to the programs that the game starts, which would keep the folder after it ends.
    // Less the umask, as the settings file is made.
    constexpr mode_t kFileMode = 0666;
    handle = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    if (handle >= 0)
        close(handle);
    handle = -1;
    if (error == EWOULDBLOCK)
        throw FolderInUse(folder);
    engine::logWarning("Cannot lock {}, so a second copy of the game could share the folder: {}", path,
                       std::generic_category().message(error));
}

FolderLock::~FolderLock() {
    if (handle >= 0)
        close(handle);
}

} // namespace kavrin
