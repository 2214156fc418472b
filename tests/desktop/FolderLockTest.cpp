/*
 * Tries FolderLock on real folders and symbolic links, in a fresh TempFolder for each case. The
 * first test holds a lock through "a", asks for another through "b", and compares the outcome with
 * the folder that the case names, if it names one. The second test links one settings file to
 * targets of different kinds and looks for a lock file beside the target while the lock is held.
 * In both, the links are laid before the settings place is built from them.
 */
#include "desktop/FolderLock.h"
#include "engine/storage/SettingsStore.h"

#include "desktop/DeviceLock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace kavrin {
namespace {

namespace fs = std::filesystem;

/// Two data folders, "a" and "b", and what the case puts beside them.
struct Layout {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    /// Where a copy on "a" keeps a second one on "b" off, if it does.
    std::optional<std::string> refusedOn;
};

// The folder of the link is made first, so a case need not make it. The target is stored as given
// and need not exist; a relative one counts from the folder of the link, hence the "../" in the
// cases.
void link(const TempFolder& root, const std::string& at, const std::string& to) {
    fs::create_directories(fs::path(root.pathOf(at)).parent_path());
    fs::create_symlink(to, root.pathOf(at));
}

engine::SettingsPlace settingsFileIn(const TempFolder& root, const std::string& folder) {
    return {root.pathOf(folder), engine::SettingsStore::kFileName};
}

/// Both settings files link to the same place.
std::function<void(const TempFolder&)> linkBoth(const std::string& to) {
    // The target is captured by value, since the returned function runs long after the argument of
    // linkBoth is gone.
    return [to](const TempFolder& root) {
        link(root, "a/settings.json", to);
        link(root, "b/settings.json", to);
    };
}

TEST(FolderLock, KeepsASecondCopyOffTheFolderAndOffTheSettingsFileWhereverItIs) {
    const Layout layouts[] = {
        {"each its own", [](const TempFolder& root) { root.write("a/settings.json", "{}"); }, std::nullopt},
        {"b links to the file of a",
         [](const TempFolder& root) {
             root.write("a/settings.json", "{}");
             link(root, "b/settings.json", "../a/settings.json");
         },
         "a"},
        {"a links to where the file of b will be",
         [](const TempFolder& root) {
             // Only the folder is made, so the link of a dangles, and the first copy must already
             // hold the place where b will later have its file.
             fs::create_directory(root.pathOf("b"));
             link(root, "a/settings.json", "../b/settings.json");
         },
         "b"},
        {"both link to one file",
         [](const TempFolder& root) {
             root.write("dotfiles/kavrin.json", "{}");
             link(root, "a/settings.json", "../dotfiles/kavrin.json");
             // One link is relative and the other absolute, so the two texts differ though they
             // reach the same file.
             link(root, "b/settings.json", root.pathOf("dotfiles/kavrin.json"));
         },
         "dotfiles"},
        {"both link to one file not there yet",
         [](const TempFolder& root) {
             fs::create_directory(root.pathOf("dotfiles"));
             linkBoth("../dotfiles/kavrin.json")(root);
         },
         "dotfiles"},
        {"both reach one file through a chain of links",
         [](const TempFolder& root) {
             root.write("dotfiles/kavrin.json", "{}");
             link(root, "links/first", "second");
             link(root, "links/second", "../dotfiles/kavrin.json");
             linkBoth("../links/first")(root);
         },
         "dotfiles"},
        {"a links within its own folder, by another name of it",
         [](const TempFolder& root) {
             fs::create_directory(root.pathOf("a"));
             // The settings file of a resolves to a/kept.json, so its lock would belong in a
             // itself, which this same copy already locks. It must not be refused by its own lock.
             link(root, "other name", "a");
             link(root, "a/settings.json", "../other name/kept.json");
         },
         std::nullopt},
        {"each is a loop of links",
         [](const TempFolder& root) {
             // The first link points to itself and the second leads into that loop, so neither
             // reaches a file that the two copies could share.
             link(root, "a/settings.json", "settings.json");
             link(root, "b/settings.json", "../a/settings.json");
         },
         std::nullopt},
        {"both link into a folder that is not there", linkBoth("../gone/kavrin.json"), std::nullopt},
    };
    for (const auto& [name, prepare, refusedOn] : layouts) {
        SCOPED_TRACE(name);
        const TempFolder root;
        prepare(root);
        std::optional<FolderLock> first;
        // A copy never keeps itself off.
        ASSERT_NO_THROW(first.emplace(settingsFileIn(root, "a")));
        try {
            const FolderLock second(settingsFileIn(root, "b"));
            EXPECT_FALSE(refusedOn) << "a second copy plays";
        } catch (const FolderInUse& inUse) {
            // The fatal check returns from the test before an empty refusedOn would be
            // dereferenced below.
            ASSERT_TRUE(refusedOn) << inUse.what();
            // The path of the temporary folder may itself run through links, so it is resolved
            // before the comparison.
            EXPECT_EQ(inUse.getFolder(), fs::canonical(root.pathOf(*refusedOn)).string());
        }
        // Once the first lock is gone, "b" must be free in every case: a refusal comes from a lock
        // that is held, not from files left behind.
        first.reset();
        EXPECT_NO_THROW({ const FolderLock again(settingsFileIn(root, "b")); });
        EXPECT_FALSE(fs::exists(root.pathOf("gone")));
    }
}

TEST(FolderLock, MakesNoLockBesideWhatTheSettingsFileLinksToWhereThatIsNoFile) {
    const struct {
        const char* what;
        /// Makes what the link points to, and tells where it is.
        std::function<std::string(const TempFolder&)> prepare;
        /// Why no file is read or written there; none if one can be.
        std::optional<std::errc> error;
    } cases[] = {
        {"a file that is not there yet",
         [](const TempFolder& root) {
             fs::create_directory(root.pathOf("dotfiles"));
             return root.pathOf("dotfiles/kavrin.json");
         },
         std::nullopt},
        {"a folder",
         [](const TempFolder& root) {
             fs::create_directories(root.pathOf("dotfiles/kavrin.json"));
             return root.pathOf("dotfiles/kavrin.json");
         },
         std::errc::is_a_directory},
        {"a pipe",
         [](const TempFolder& root) {
             fs::create_directory(root.pathOf("dotfiles"));
             mkfifo(root.pathOf("dotfiles/kavrin.json").c_str(), 0644);
             return root.pathOf("dotfiles/kavrin.json");
         },
         std::errc::not_supported},
        // Last: where anything else stands at the name of its lock, it is skipped, with whatever follows.
        {"a device", [](const TempFolder&) { return std::string("/dev/null"); }, std::errc::not_supported},
    };
    for (const auto& [what, prepare, error] : cases) {
        SCOPED_TRACE(what);
        const TempFolder root;
        const fs::path target = prepare(root);
        link(root, "a/settings.json", target);
        const fs::path beside = target.parent_path() / FolderLock::kFileName;
        const bool device = beside == kDeviceLock;
        // A lock left from earlier would look like one made by this case, so it is cleared first.
        // GTEST_SKIP returns from the whole test, not just from this case.
        if (device && !clearDeviceLock())
            GTEST_SKIP() << kDeviceLock
                         << " is there and is not an empty file: whether a lock is made there is unknown";
        const engine::SettingsPlace settingsFile = settingsFileIn(root, "a");
        EXPECT_EQ(settingsFile.getError(), error ? std::make_error_code(*error) : std::error_code());
        {
            const FolderLock lock(settingsFile);
            EXPECT_TRUE(fs::exists(root.pathOf("a/kavrin.lock")));
            EXPECT_EQ(fs::exists(beside), !error);
        }
        // None is left there, even by a copy that makes one.
        if (device)
            clearDeviceLock();
    }
}

} // namespace
} // namespace kavrin
