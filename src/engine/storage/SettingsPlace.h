#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Where the settings file of a data folder is, found once: the folder that holds it, kept open, and its name there.
/// Where a link stands at the file's name, they are those of the file that it points to, through every link on the
/// way, even one that is not there yet. Whatever is read or written through a place goes there for as long as it
/// lives, wherever the link, or the path of either folder, points by then: a file that was not read is never written,
/// and the lock on the folder covers every write.
class SettingsPlace {
public:
    /// Makes the data folder if need be.
    SettingsPlace(const std::string& dataFolder, std::string_view fileName);
    ~SettingsPlace();
    SettingsPlace(const SettingsPlace&) = delete;
    SettingsPlace& operator=(const SettingsPlace&) = delete;
    SettingsPlace(SettingsPlace&& other) noexcept;
    SettingsPlace& operator=(SettingsPlace&& other) = delete;

    /// Why the folder of the file could not be opened, as when the data folder could not be made (why it could not,
    /// such as EACCES or EROFS), a link points into a folder that is not there, or links make a loop; or why no file
    /// can be at its name, where a folder stands there (EISDIR) or anything else that is no file, such as a pipe or a
    /// device (ENOTSUP). Empty if a file can be there. Nothing is read through the place then, and every write fails
    /// with it.
    const std::error_code& getError() const { return error; }

    /// The data folder as it was given.
    const std::string& getDataFolder() const { return dataPath; }
    /// Handles of the data folder and of the folder of the file, for the calls that take a folder; -1 if not open.
    int getDataHandle() const { return dataHandle; }
    int getFolderHandle() const { return folderHandle; }
    /// Whether the file is in the data folder itself.
    bool isInDataFolder() const;
    /// The folder of the file as the player would find it: the data folder as it was given, or else the other one
    /// through every link on its way.
    const std::string& getFolderPath() const { return folderPath; }

    /// The file's name in its folder.
    const std::string& getName() const { return name; }
    /// Where a file of that name beside the settings file is, as the player would find it.
    std::string pathOf(std::string_view fileName) const;

    /// The whole file, or nothing if it is not there, as in a data folder that could not be made; `readError` tells
    /// why else. A link that stands at its name now is not followed.
    std::optional<std::string> read(std::error_code& readError) const;

    /// Makes a rename in the folder of the file survive a power cut. A folder that cannot be opened for it, such as one
    /// that may be written but not listed, only goes without: the file is in place all the same, and the log says so
    /// once for the place. Any thread may call it; it fails only where the sync itself does.
    std::error_code syncFolder() const;

private:
    /// Opens the data folder, made first if need be.
    void openDataFolder();

    std::string dataPath;
    std::string folderPath;
    std::string name;
    std::error_code error;
    /// No data folder is there, so no file is.
    bool dataFolderMissing = false;
    int dataHandle = -1;
    int folderHandle = -1;
    /// The log has said that the folder cannot be opened for its sync.
    mutable std::atomic<bool> unsyncedTold = false;
};

/// Whether the two handles are of one file or folder.
bool isSameFile(int first, int second);

} // namespace engine
