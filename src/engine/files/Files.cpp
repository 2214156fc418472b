#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

Files::Files() : assetFolder(programFolder() + "/assets") {}

std::string Files::fullPath(std::string_view asset) const {
    return fs::path(assetFolder) / asset;
}

bool Files::exists(std::string_view asset) const {
    std::error_code error;
    return fs::is_regular_file(fullPath(asset), error);
}

std::optional<std::string> Files::read(std::string_view asset) {
    auto bytes = readFile(fullPath(asset));
    if (!bytes)
        reportMissing(asset);
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    if (missing.emplace(name).second)
        logWarning("Missing asset: {}", name);
}

Files& files() {
    return service<Files>();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::string programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace engine
