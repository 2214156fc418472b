#include "app/SaveWarning.h"
#include "core/Localization.h"
#include "engine/storage/SettingsStore.h"
#include "support/Player.h"
#include "support/UnreadableFile.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace kavrin;

namespace {

namespace fs = std::filesystem;

/// While it lives, a plain file stands where the data folder was, so that every write of the settings fails.
class LostFolder {
public:
    explicit LostFolder(std::string folder) : folder(std::move(folder)) {
        settings().waitForDisk();
        fs::rename(this->folder, away());
        std::ofstream(this->folder).put('x');
    }
    LostFolder(const LostFolder&) = delete;
    LostFolder& operator=(const LostFolder&) = delete;
    ~LostFolder() {
        settings().waitForDisk();
        fs::remove(folder);
        fs::rename(away(), folder);
    }

private:
    std::string away() const { return folder + ".away"; }

    std::string folder;
};

TEST(SaveWarningTest, AFailedWriteIsToldOnceUntilAWriteSucceeds) {
    Player player;
    const std::string told = "The game can't be saved:\nThe data folder is gone, or is not a folder";
    int shown = 0;
    bool showing = false;
    // A game in play flushes again and again, and each flush tries the failed write again: here one write a frame.
    player.beforeFrame = [] {
        settings().flush();
        settings().waitForDisk();
    };
    player.afterFrame = [&] {
        const bool now = player.showsText(told);
        shown += now && !showing;
        showing = now;
    };

    {
        const LostFolder lost(player.getDataFolder().getPath());
        settings().setInt("probe", 1);
        player.wait(12);
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(showing);
    }

    settings().setInt("probe", 2);
    player.step();
    EXPECT_FALSE(settings().getWriteHealth().error);
    EXPECT_THAT(player.getDataFolder().read("settings.json"), testing::HasSubstr("\"probe\": 2"));

    const LostFolder lost(player.getDataFolder().getPath());
    settings().setInt("probe", 3);
    player.wait(1);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(showing);
}

TEST(SaveWarningTest, CommonCausesAreToldInThePlayersLanguage) {
    const Player player;
    const std::error_code other(EIO, std::generic_category());
    const struct {
        std::error_code error;
        std::string english, russian;
    } cases[]{
        {{EACCES, std::generic_category()},
         "No permission, or the disk is read-only",
         "Нет доступа, или диск только для чтения"},
        // As the standard library's file calls report it.
        {{EPERM, std::system_category()},
         "No permission, or the disk is read-only",
         "Нет доступа, или диск только для чтения"},
        {{EROFS, std::generic_category()},
         "No permission, or the disk is read-only",
         "Нет доступа, или диск только для чтения"},
        {{ENOSPC, std::generic_category()},
         "The disk is full, or your quota is used up",
         "Диск заполнен, или исчерпана квота"},
        {{EDQUOT, std::generic_category()},
         "The disk is full, or your quota is used up",
         "Диск заполнен, или исчерпана квота"},
        {{ENOENT, std::generic_category()},
         "The data folder is gone, or is not a folder",
         "Папки данных нет, или это не папка"},
        {{ENOTDIR, std::system_category()},
         "The data folder is gone, or is not a folder",
         "Папки данных нет, или это не папка"},
        {other, other.message(), other.message()},
    };
    for (const auto& [error, english, russian] : cases) {
        changeLanguage(2);
        EXPECT_EQ(describeFileError(error), russian) << error.value();
        changeLanguage(0);
        EXPECT_EQ(describeFileError(error), english) << error.value();
    }
}

TEST(SaveWarningTest, AFileThatMayNotBeReadIsToldOnceAndNeverWritten) {
    Player player;
    settings().setInt("probe", 1);
    settings().flush();
    settings().waitForDisk();
    const std::string path = player.getDataFolder().getPath() + "/settings.json";
    const std::string before = player.getDataFolder().read("settings.json");
    {
        const UnreadableFile unreadable(path);
        player.restart();
    }
    const std::string told =
        "Your saved progress can't be read,\nso nothing will be saved:\nNo permission, or the disk is read-only";
    int shown = 0;
    bool showing = false;
    player.beforeFrame = [] { settings().flush(); };
    player.afterFrame = [&] {
        const bool now = player.showsText(told);
        shown += now && !showing;
        showing = now;
    };
    settings().setInt("probe", 2);
    player.wait(12);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(settings().getInt("probe"), 2);
    settings().waitForDisk();
    EXPECT_EQ(player.getDataFolder().read("settings.json"), before);
}

} // namespace
