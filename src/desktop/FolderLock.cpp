#include "desktop/FolderLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kavrin {

FolderInUse::FolderInUse(const std::string& folder)
    : std::runtime_error(fmt::format("Kavrin is already running on {}", folder)), folder(folder) {}

FolderLock::FolderLock(const engine::SettingsPlace& settingsFile) {
    own = Held(settingsFile.getDataHandle(), settingsFile.getDataFolder(), Held());
    // Through a loop of links, into a folder that is not there, or to what is no file, such as a folder, a pipe or a
    // device, nothing is read or written, and the player is told so.
    if (!settingsFile.getError() && !settingsFile.isInDataFolder())
        written = Held(settingsFile.getFolderHandle(), settingsFile.getFolderPath(), own);
}

FolderLock::Held::Held(int folder, const std::string& name, const Held& already) {
    // Nothing is written where no folder could be opened.
    if (folder < 0)
        return;
    // Not handed down to the programs that the game starts, which would keep the folder after it ends.
    // Less the umask, as the settings file is made.
    constexpr mode_t kFileMode = 0666;
    handle = ::openat(folder, kFileName, O_RDONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (handle >= 0 && isSameFile(already.handle, handle)) {
        close(handle);
        handle = -1;
        return;
    }
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    if (handle >= 0)
        close(handle);
    handle = -1;
    if (error == EWOULDBLOCK)
        throw FolderInUse(name);
    engine::logWarning("Cannot lock {} in {}, so a second copy of the game could share the folder: {}", kFileName, name,
                       std::generic_category().message(error));
}

FolderLock::Held::~Held() {
    if (handle >= 0)
        close(handle);
}

FolderLock::Held::Held(Held&& other) noexcept : handle(std::exchange(other.handle, -1)) {}

FolderLock::Held& FolderLock::Held::operator=(Held&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

} // namespace kavrin
