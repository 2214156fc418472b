#include "engine/storage/SettingsPlace.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// A folder held for the calls that name a file in it. It can be held without the right to list it.
int openFolder(int at, const std::string& path) {
    return ::openat(at, path.empty() ? "." : path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

/// What the link at the name points to; nothing if no link is there.
std::optional<std::string> linkAt(int folder, const std::string& name, std::error_code& error) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (size < 0) {
        if (errno != EINVAL && errno != ENOENT)
            error = lastError();
        return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(size));
    return target;
}

/// Why no settings file can be read or written where something of that mode stands: a folder, or anything else that is
/// no file, such as a pipe, a device or a socket. Empty for a file.
std::error_code noFileIn(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    return std::make_error_code(S_ISDIR(mode) ? std::errc::is_a_directory : std::errc::not_supported);
}

/// The same of what stands at the name in the folder; empty where a file is, or nothing yet.
std::error_code noFileAt(int folder, const std::string& name) {
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? noFileIn(status.st_mode)
                                                                            : std::error_code();
}

/// The folder's path as the system finds it now.
std::string pathOfHandle(int handle, const std::string& fallback) {
    std::error_code error;
    const fs::path found = fs::read_symlink("/proc/self/fd/" + std::to_string(handle), error);
    return error ? fallback : found.string();
}

} // namespace

SettingsPlace::SettingsPlace(const std::string& dataFolder, std::string_view fileName)
    : dataPath(dataFolder), folderPath(dataFolder), name(fileName) {
    openDataFolder();
    if (error)
        return;
    folderHandle = ::fcntl(dataHandle, F_DUPFD_CLOEXEC, 0);
    for (int links = 0;; ++links) {
        const std::optional<std::string> target = linkAt(folderHandle, name, error);
        if (error)
            return;
        if (!target)
            break;
        if (links == kMostLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return;
        }
        const fs::path next = *target;
        name = next.filename();
        folderPath = (next.is_absolute() ? next.parent_path() : folderPath / next.parent_path()).lexically_normal();
        // A link to a folder: no file can be written there.
        if (name.empty() || name == "." || name == "..") {
            error = std::make_error_code(std::errc::is_a_directory);
            return;
        }
        const int nextFolder = openFolder(folderHandle, next.parent_path());
        const std::error_code opened = nextFolder < 0 ? lastError() : std::error_code();
        close(folderHandle);
        folderHandle = nextFolder;
        if (opened) {
            error = opened;
            return;
        }
    }
    folderPath = isInDataFolder() ? dataFolder : pathOfHandle(folderHandle, folderPath);
    // Nothing is read or written where no file can be, nor locked beside it.
    error = noFileAt(folderHandle, name);
}

void SettingsPlace::openDataFolder() {
    std::error_code notMade;
    fs::create_directories(dataPath, notMade);
    dataHandle = openFolder(AT_FDCWD, dataPath);
    if (dataHandle >= 0)
        return;
    error = lastError();
    // Of a data folder that is not there, since it could not be made, that is why nothing can be written; but a link
    // that stands at its name and leads nowhere makes the folder gone.
    dataFolderMissing = error == std::errc::no_such_file_or_directory;
    if (dataFolderMissing && notMade && notMade != std::errc::file_exists)
        error = notMade;
}

SettingsPlace::~SettingsPlace() {
    for (const int handle : {dataHandle, folderHandle})
        if (handle >= 0)
            close(handle);
}

SettingsPlace::SettingsPlace(SettingsPlace&& other) noexcept
    : dataPath(std::move(other.dataPath)), folderPath(std::move(other.folderPath)), name(std::move(other.name)),
      error(other.error), dataFolderMissing(other.dataFolderMissing), dataHandle(std::exchange(other.dataHandle, -1)),
      folderHandle(std::exchange(other.folderHandle, -1)), unsyncedTold(other.unsyncedTold.load()) {}

bool SettingsPlace::isInDataFolder() const {
    return isSameFile(dataHandle, folderHandle);
}

std::string SettingsPlace::pathOf(std::string_view fileName) const {
    return (fs::path(folderPath) / fileName).string();
}

std::optional<std::string> SettingsPlace::read(std::error_code& readError) const {
    // No data folder holds no file.
    readError = dataFolderMissing ? std::make_error_code(std::errc::no_such_file_or_directory) : error;
    if (error)
        return std::nullopt;
    // Not blocking, since opening a pipe would wait for a writer.
    const int handle = ::openat(folderHandle, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (handle < 0 || fstat(handle, &status) != 0) {
        readError = lastError();
    } else {
        readError = noFileIn(status.st_mode);
    }
    std::string bytes;
    char buffer[1 << 16];
    while (!readError) {
        const ssize_t got = ::read(handle, buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0)
            break;
        else if (errno != EINTR)
            readError = lastError();
    }
    if (handle >= 0)
        close(handle);
    return readError ? std::nullopt : std::optional(std::move(bytes));
}

std::error_code SettingsPlace::syncFolder() const {
    const int handle = ::openat(folderHandle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        const std::error_code unopened = lastError();
        if (!unsyncedTold.exchange(true))
            logWarning("Cannot open {} to sync it, so a power cut may undo the saves there: {}", folderPath,
                       unopened.message());
        return {};
    }
    const std::error_code syncError = fsync(handle) == 0 ? std::error_code() : lastError();
    close(handle);
    return syncError;
}

bool isSameFile(int first, int second) {
    struct stat one {};
    struct stat other {};
    return first >= 0 && second >= 0 && fstat(first, &one) == 0 && fstat(second, &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace engine
