#include "desktop/StartNotice.h"

#include "core/CStringUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "desktop/Display.h"
#include "desktop/FolderLock.h"
#include "desktop/WrapLines.h"
#include "engine/files/Files.h"
#include "engine/storage/SettingsReader.h"
#include "engine/storage/SettingsStore.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace kavrin {

namespace {

/// SDL's message window does not wrap, and one wider than the screen is cut on both sides. Lines this long fit a screen
/// of 640 pixels in the core fonts of X.
constexpr std::size_t kLineLetters = 60;

/// The English text of `CANNOT_START`, for an error that comes before the texts can be read.
constexpr std::string_view kCannotStart = "Kavrin cannot start:\n%reason";

/// Takes the language from the folder's settings file. The store is not opened on it, as that could set the file of the
/// copy that plays there aside; so the language stays in memory.
void followStoredLanguage(const std::string& dataFolder) {
    const std::string key = keys::language.name.text();
    bool damaged = false;
    const auto stored =
        readSettings(readFile(std::filesystem::path(dataFolder) / SettingsStore::kFileName).value_or(""), damaged);
    if (stored && stored->contains(key))
        settings().set(key, stored->find(key)->second);
    changeLanguage(load(keys::language));
}

/// SDL's X11 message window draws in the locale of the environment, and one without UTF-8 cuts the text short at its
/// first letter beyond ASCII.
void speakUtf8() {
    std::setlocale(LC_ALL, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C");
}

} // namespace

std::string StartNotice::describe(const std::exception& error) const {
    // Without the texts, any error is told as the English one of a failed start.
    const auto* inUse = assetFolder.empty() ? nullptr : dynamic_cast<const FolderInUse*>(&error);
    std::string text(kCannotStart);
    if (!assetFolder.empty()) {
        files().setAssetFolder(assetFolder);
        if (!dataFolder.empty())
            followStoredLanguage(dataFolder);
        text = localizedString(inUse ? "ALREADY_RUNNING" : "CANNOT_START");
    }
    if (inUse)
        CStringUtils::replaceAll(text, "%folder", inUse->getFolder());
    else
        CStringUtils::replaceAll(text, "%reason", error.what());
    return text;
}

void StartNotice::show(const std::exception& error) const {
    if (!due || !hasDesktop())
        return;
    const std::string text = wrapLines(describe(error), kLineLetters);
    speakUtf8();
    // It needs neither a window of the game's own nor SDL's video, and waits for the player's click.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kavrin", text.c_str(), nullptr);
}

} // namespace kavrin
