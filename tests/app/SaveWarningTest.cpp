#include "engine/storage/SettingsStore.h"
#include "support/Player.h"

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
    const std::string told = "The game can't be saved:\nNot a directory";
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

} // namespace
