#include "engine/storage/SettingsFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace engine {

namespace {

/// Beyond that many copies set aside, something else is wrong.
constexpr int kMostCopies = 10'000;
/// Of the file written before it is renamed onto the settings file.
constexpr const char* kTemporaryEnding = ".tmp";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int handle, std::string_view bytes, bool sync) {
    while (!bytes.empty()) {
        // Past the size that the process may give a file, this fails with EFBIG, where SIGXFSZ is ignored.
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return lastError();
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return !sync || fsync(handle) == 0 ? std::error_code() : lastError();
}

/// Writes the bytes to a file made at the name in the folder, never through a link that stands there nor into a file
/// that was there, which may be another's by a second name: EEXIST then. Its mode is that of `fopen`: all may read and
/// write, less the umask. A file left half written is removed.
std::error_code writeNew(int folder, const std::string& name, std::string_view bytes, bool sync) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t kFileMode = 0666;
    const int handle = ::openat(folder, name.c_str(), kFlags, kFileMode);
    if (handle < 0)
        return lastError();
    std::error_code error = writeAll(handle, bytes, sync);
    if (close(handle) != 0 && !error)
        error = lastError();
    if (error)
        unlinkat(folder, name.c_str(), 0);
    return error;
}

/// The same, but what stands at the name, such as a file left by a kill, is removed first, so that it neither stops
/// the write nor stays beside it. What cannot be removed, such as a folder, or another's file in a folder where only
/// the owner may remove it, fails the write with the reason why.
std::error_code writeAnew(int folder, const std::string& name, std::string_view bytes, bool sync) {
    std::error_code error = writeNew(folder, name, bytes, sync);
    if (error != std::errc::file_exists)
        return error;
    // Removing a link removes only the link.
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
        return lastError();
    return writeNew(folder, name, bytes, sync);
}

/// Renames the file unless another is there: EEXIST then. A file system that cannot say so in one step gets a second
/// name for the file, which fails the same way, and the first is dropped.
std::error_code renameAsNew(int folder, const std::string& from, const std::string& to) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return lastError();
    return unlinkat(folder, from.c_str(), 0) == 0 ? std::error_code() : lastError();
}

/// Puts the file at the first free one of "NAME.bad", "NAME.bad.1", "NAME.bad.2" … beside the settings file through
/// `place`, which fails with EEXIST where a file is, and tells its path.
std::error_code atFreeName(const SettingsPlace& settings, std::string& path,
                           const std::function<std::error_code(const std::string& name)>& place) {
    for (int copy = 0; copy < kMostCopies; ++copy) {
        const std::string name = settings.getName() + ".bad" + (copy == 0 ? "" : "." + std::to_string(copy));
        path = settings.pathOf(name);
        if (const std::error_code error = place(name); error != std::errc::file_exists)
            return error;
    }
    return std::make_error_code(std::errc::file_exists);
}

/// Writes the bytes to a file that has no name until they are all on disk, so that a kill on the way leaves no part of
/// them, and then names it.
std::error_code copyNameless(const SettingsPlace& place, std::string_view bytes, std::string& keptAs) {
    const int handle = ::openat(place.getFolderHandle(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (handle < 0)
        return lastError();
    const std::string written = "/proc/self/fd/" + std::to_string(handle);
    const auto linkAs = [&](const std::string& name) {
        return linkat(AT_FDCWD, written.c_str(), place.getFolderHandle(), name.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? std::error_code()
                   : lastError();
    };
    std::error_code error = writeAll(handle, bytes, true);
    if (!error)
        error = atFreeName(place, keptAs, linkAs);
    close(handle);
    return error;
}

} // namespace

std::error_code replaceFile(const SettingsPlace& place, std::string_view bytes, bool sync) {
    if (place.getError())
        return place.getError();
    const int folder = place.getFolderHandle();
    const std::string temporary = place.getName() + kTemporaryEnding;
    if (const std::error_code error = writeAnew(folder, temporary, bytes, sync))
        return error;
    if (renameat(folder, temporary.c_str(), folder, place.getName().c_str()) != 0) {
        const std::error_code error = lastError();
        unlinkat(folder, temporary.c_str(), 0);
        return error;
    }
    return sync ? place.syncFolder() : std::error_code();
}

std::string failedFileOf(std::string_view settingsFile, const std::error_code& error) {
    // A folder at the settings file's own name fails the read, and so is never written to.
    return std::string(settingsFile) + (error == std::errc::is_a_directory ? kTemporaryEnding : "");
}

std::error_code setAside(const SettingsPlace& place, std::string& setAsideAs) {
    if (place.getError())
        return place.getError();
    return atFreeName(place, setAsideAs, [&](const std::string& name) {
        return renameAsNew(place.getFolderHandle(), place.getName(), name);
    });
}

std::error_code keepCopy(const SettingsPlace& place, std::string_view bytes, std::string& keptAs) {
    if (place.getError())
        return place.getError();
    std::error_code error = copyNameless(place, bytes, keptAs);
    // Where the file system has no nameless files, or no way to name one, the copy is written under its name: a kill
    // on the way can leave a part of it then, but the file itself is still as it was.
    if (error == std::errc::operation_not_supported || error == std::errc::is_a_directory ||
        error == std::errc::no_such_file_or_directory)
        error = atFreeName(place, keptAs, [&](const std::string& name) {
            return writeNew(place.getFolderHandle(), name, bytes, true);
        });
    return error ? error : place.syncFolder();
}

} // namespace engine
