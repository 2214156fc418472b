#include "engine/storage/SettingsFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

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

std::error_code writeAll(int handle, std::string_view bytes, bool sync) {
    while (!bytes.empty()) {
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return lastError();
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return !sync || fsync(handle) == 0 ? std::error_code() : lastError();
}

/// Writes the bytes to a file made at the name, never through a link that stands there nor into a file that was there,
/// which may be another's by a second name: EEXIST then. Its mode is that of `fopen`: all may read and write, less the
/// umask. A file left half written is removed.
std::error_code writeNew(const std::string& name, std::string_view bytes, bool sync) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t kFileMode = 0666;
    const int handle = ::open(name.c_str(), kFlags, kFileMode);
    if (handle < 0)
        return lastError();
    std::error_code error = writeAll(handle, bytes, sync);
    if (close(handle) != 0 && !error)
        error = lastError();
    if (error)
        unlink(name.c_str());
    return error;
}

/// The same, but what stands at the name, such as a file left by a kill, is removed first, so that it neither stops
/// the write nor stays beside it.
std::error_code writeAnew(const std::string& path, std::string_view bytes, bool sync) {
    std::error_code error = writeNew(path, bytes, sync);
    // Removing a link removes only the link.
    if (error == std::errc::file_exists && (unlink(path.c_str()) == 0 || errno == ENOENT))
        error = writeNew(path, bytes, sync);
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

/// Puts the file at the first free one of "TARGET.bad", "TARGET.bad.1", "TARGET.bad.2" … through `place`, which fails
/// with EEXIST where a file is.
std::error_code atFreeName(const std::string& target, std::string& name,
                           const std::function<std::error_code(const std::string& name)>& place) {
    for (int copy = 0; copy < kMostCopies; ++copy) {
        name = target + ".bad" + (copy == 0 ? "" : "." + std::to_string(copy));
        if (const std::error_code error = place(name); error != std::errc::file_exists)
            return error;
    }
    return std::make_error_code(std::errc::file_exists);
}

/// Writes the bytes to a file that has no name until they are all on disk, so that a kill on the way leaves no part of
/// them, and then names it.
std::error_code copyNameless(const std::string& target, std::string_view bytes, std::string& keptAs) {
    const fs::path folder = fs::path(target).parent_path();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (handle < 0)
        return lastError();
    const std::string written = "/proc/self/fd/" + std::to_string(handle);
    const auto linkAs = [&](const std::string& name) {
        return linkat(AT_FDCWD, written.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? std::error_code()
                                                                                                 : lastError();
    };
    std::error_code error = writeAll(handle, bytes, true);
    if (!error)
        error = atFreeName(target, keptAs, linkAs);
    close(handle);
    return error;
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
    return atFreeName(target, setAsideAs, [&](const std::string& name) { return renameAsNew(target, name); });
}

std::error_code keepCopy(const std::string& path, std::string_view bytes, std::string& keptAs) {
    std::string target;
    if (const std::error_code error = followLinks(path, target))
        return error;
    std::error_code error = copyNameless(target, bytes, keptAs);
    // Where the file system has no nameless files, or no way to name one, the copy is written under its name: a kill
    // on the way can leave a part of it then, but the file itself is still as it was.
    if (error == std::errc::operation_not_supported || error == std::errc::is_a_directory ||
        error == std::errc::no_such_file_or_directory)
        error = atFreeName(target, keptAs, [&](const std::string& name) { return writeNew(name, bytes, true); });
    return error ? error : syncFolder(fs::path(target).parent_path());
}

} // namespace engine
