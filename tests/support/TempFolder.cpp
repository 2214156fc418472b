/*
 * Makes a uniquely named folder under the system's temporary directory, gives access to the files
 * in it and deletes it all at the end.
 */
#include "support/TempFolder.h"

#include "engine/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "kavrin-XXXXXX") {
    // mkdtemp replaces the six X's in `path` itself, so from here on `path` holds the real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A folder whose mode was taken away could not be emptied, so the owner's rights come back
    // first. The error codes keep the destructor from throwing.
    fs::permissions(path, fs::perms::owner_all, ignored);
    fs::remove_all(path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return engine::readFile(pathOf(name)).value_or("");
}

std::map<std::string, std::optional<std::string>> TempFolder::list() const {
    std::map<std::string, std::optional<std::string>> entries;
    for (const auto& entry : fs::directory_iterator(path)) {
        const std::string name = entry.path().filename();
        // Only regular files are read: opening a pipe that has no writer would block.
        entries[name] = entry.is_regular_file() ? std::optional(read(name)) : std::nullopt;
    }
    return entries;
}
