#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& getPath() const { return path; }
    std::string pathOf(std::string_view name) const { return path + "/" + std::string(name); }

    /// Writes a file, making the folders in its name, and returns its full path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
    /// What the folder holds at its top, by name: the bytes of each file, and nothing for anything else, such as a
    /// folder or a pipe.
    std::map<std::string, std::optional<std::string>> list() const;

private:
    std::string path;
};
