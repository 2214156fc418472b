#include "desktop/StartNotice.h"

#include "core/CStringUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "desktop/Display.h"
#include "desktop/FolderLock.h"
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

std::string describe(const std::exception& error) {
    const auto* inUse = dynamic_cast<const FolderInUse*>(&error);
    std::string text = localizedString(inUse ? "ALREADY_RUNNING" : "CANNOT_START");
    if (inUse)
        CStringUtils::replaceAll(text, "%folder", inUse->getFolder());
    else
        CStringUtils::replaceAll(text, "%reason", error.what());
    return text;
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

void StartNotice::show(const std::exception& error) const {
    if (!due || !hasDesktop())
        return;
    std::string text = error.what();
    if (!assetFolder.empty()) {
        files().setAssetFolder(assetFolder);
        if (!dataFolder.empty())
            followStoredLanguage(dataFolder);
        text = describe(error);
    }
    speakUtf8();
    // It needs neither a window of the game's own nor SDL's video, and waits for the player's click.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kavrin", text.c_str(), nullptr);
}

} // namespace kavrin
