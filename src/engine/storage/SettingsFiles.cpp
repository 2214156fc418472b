#include "engine/storage/SettingsFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// As many links as the system follows in one path.
constexpr int kMostLinks = 40;
/// Beyond that many copies set aside, something else is wrong.
constexpr int kMostCopies = 10'000;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return lastError();
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

/// Writes a file of its own at the path, made anew: never through a link that stands there, nor into a file that was
/// there, which may be another's by a second name. What stands there, such as one left by a kill, is removed first, so
/// that it neither stops the write nor stays beside it. Its mode is that of `fopen`: all may read and write, less the
/// umask.
std::error_code writeAnew(const std::string& path, std::string_view bytes, bool sync) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t kFileMode = 0666;
    int handle = ::open(path.c_str(), kFlags, kFileMode);
    // Removing a link removes only the link.
    if (handle < 0 && errno == EEXIST && (unlink(path.c_str()) == 0 || errno == ENOENT))
        handle = ::open(path.c_str(), kFlags, kFileMode);
    if (handle < 0)
        return lastError();
    std::error_code error = writeAll(handle, bytes);
    if (!error && sync && fsync(handle) != 0)
        error = lastError();
    if (close(handle) != 0 && !error)
        error = lastError();
    if (error)
        unlink(path.c_str());
    return error;
}

/// Makes a rename in the folder survive a power cut.
std::error_code syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return lastError();
    const std::error_code error = fsync(handle) == 0 ? std::error_code() : lastError();
    close(handle);
    return error;
}

/// Renames the file unless another is there: EEXIST then. A file system that cannot say so in one step gets a second
/// name for the file, which fails the same way, and the first is dropped.
std::error_code renameAsNew(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    if (link(from.c_str(), to.c_str()) != 0)
        return lastError();
    return unlink(from.c_str()) == 0 ? std::error_code() : lastError();
}

} // namespace

std::error_code followLinks(const std::string& path, std::string& target) {
    fs::path at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error))) {
            target = at;
            return {};
        }
        const fs::path next = fs::read_symlink(at, error);
        if (error)
            return error;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

std::error_code replaceFile(const std::string& path, std::string_view bytes, bool sync) {
    std::string target;
    if (const std::error_code error = followLinks(path, target))
        return error;
    const std::string temporary = target + ".tmp";
    if (const std::error_code error = writeAnew(temporary, bytes, sync))
        return error;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::error_code error = lastError();
        unlink(temporary.c_str());
        return error;
    }
    return sync ? syncFolder(fs::path(target).parent_path()) : std::error_code();
}

std::error_code setAside(const std::string& path, std::string& setAsideAs) {
    std::string target;
    if (const std::error_code error = followLinks(path, target))
        return error;
    for (int copy = 0; copy < kMostCopies; ++copy) {
        setAsideAs = target + ".bad" + (copy == 0 ? "" : "." + std::to_string(copy));
        if (const std::error_code error = renameAsNew(target, setAsideAs); error != std::errc::file_exists)
            return error;
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace engine
