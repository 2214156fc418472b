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

bool writeFile(const std::string& path, std::string_view bytes, bool sync) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         (!sync || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && written;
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
    if (writeFile(temporary, bytes, sync) && std::rename(temporary.c_str(), target.c_str()) == 0)
        return sync ? syncFolder(fs::path(target).parent_path()) : std::error_code();
    const std::error_code error = lastError();
    unlink(temporary.c_str());
    return error;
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
