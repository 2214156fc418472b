/*
 * Maps asset names to paths under one folder and reads whole files with POSIX calls. `Files::read`
 * goes through `fullPath` to the free `readFile`, and a failure ends in `reportMissing`. The free
 * functions use no state of `Files`, which is why they can run off the main thread while the
 * service itself cannot.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

Files::Files() : assetFolder(programFolder() + "/assets") {}

std::string Files::fullPath(std::string_view asset) const {
    return fs::path(assetFolder) / asset;
}

bool Files::exists(std::string_view asset) const {
    std::error_code error;
    // With the error code passed in, a failed lookup counts as absence instead of throwing.
    return fs::is_regular_file(fullPath(asset), error);
}

std::optional<std::string> Files::read(std::string_view asset) {
    auto bytes = readFile(fullPath(asset));
    if (!bytes)
        reportMissing(asset);
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    // `emplace` tells whether the name is new, which limits the warning to one per name.
    if (missing.emplace(name).second)
        logWarning("Missing asset: {}", name);
}

Files& files() {
    return service<Files>();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    return readFile(path, error);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& error) {
    // Asked first, since opening a pipe would wait for a writer.
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    // The size is settled here: bytes appended during the read are left out. An empty file skips
    // the loop and gives an empty string, not `nullopt`.
    std::string bytes(size, '\0');
    // One `read` may deliver less than asked, so each goes on from `done`. After EINTR no branch
    // applies and the loop simply tries again.
    for (std::size_t done = 0; done < size && !error;) {
        const ssize_t got = ::read(handle, bytes.data() + done, size - done);
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (got < 0 && errno != EINTR)
            error.assign(errno, std::generic_category());
        else if (got == 0)
            // It was cut short while read.
            error = std::make_error_code(std::errc::io_error);
    }
    close(handle);
    if (error)
        return std::nullopt;
    return bytes;
}

std::string programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace engine
