#include "desktop/FolderLock.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsFiles.h"
#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kavrin {

namespace fs = std::filesystem;

namespace {

bool isSameFile(int first, int second) {
    struct stat one {};
    struct stat other {};
    return first >= 0 && fstat(first, &one) == 0 && fstat(second, &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

/// The folder as the player would find it: through every link on the way, where it can be followed.
std::string nameOf(const fs::path& folder) {
    std::error_code error;
    const fs::path found = fs::canonical(folder, error);
    return error ? folder.string() : found.string();
}

} // namespace

FolderInUse::FolderInUse(const std::string& folder)
    : std::runtime_error(fmt::format("Kavrin is already running on {}", folder)), folder(folder) {}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    own = Held(folder, folder, Held());
    const std::string settingsFile = (fs::path(folder) / SettingsStore::kFileName).string();
    std::string target;
    // Through a loop of links no file is written, and the player is told at the first write.
    if (engine::followLinks(settingsFile, target) || target == settingsFile)
        return;
    const fs::path targetFolder = fs::path(target).parent_path();
    const fs::path place = targetFolder.empty() ? "." : targetFolder;
    written = Held(place, nameOf(place), own);
}

FolderLock::Held::Held(const fs::path& folder, const std::string& name, const Held& already) {
    const std::string path = (folder / kFileName).string();
    // Not handed down to the programs that the game starts, which would keep the folder after it ends.
    // Less the umask, as the settings file is made.
    constexpr mode_t kFileMode = 0666;
    handle = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kFileMode);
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
    engine::logWarning("Cannot lock {}, so a second copy of the game could share the folder: {}", path,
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
