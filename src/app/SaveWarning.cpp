#include "app/SaveWarning.h"

#include "core/CStringUtils.h"
#include "core/Localization.h"
#include "menus/GUILanguage.h"
#include "ui/GUIManager.h"
#include "ui/Toast.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <span>
#include <utility>

namespace kavrin {

namespace {

constexpr float kToastTime = 5;

namespace fs = std::filesystem;

using Reasons = std::span<const std::pair<int, const char*>>;

constexpr std::pair<int, const char*> kWriteReasons[]{
    {EACCES, "SAVE_NO_PERMISSION"}, {EPERM, "SAVE_NO_PERMISSION"}, {EROFS, "SAVE_NO_PERMISSION"},
    {ENOSPC, "SAVE_DISK_FULL"},     {EDQUOT, "SAVE_DISK_FULL"},    {ENOENT, "SAVE_NO_FOLDER"},
    {ENOTDIR, "SAVE_NO_FOLDER"},
};
/// A read fails on no full or read-only disk.
constexpr std::pair<int, const char*> kReadReasons[]{
    {EACCES, "READ_NO_PERMISSION"},
    {EPERM, "READ_NO_PERMISSION"},
};

std::string describe(const std::error_code& error, Reasons reasons) {
    for (const auto& [code, key] : reasons)
        if (error == std::error_condition(code, std::generic_category()))
            return localizedString(key);
    return error.message();
}

std::string phrase(const char* key, std::string_view field, const std::string& value) {
    std::string text = localizedString(key);
    CStringUtils::replaceAll(text, field, value);
    return text;
}

/// Whether a notice is due: when what it tells of has changed, or again once the player has left the first run's
/// language screen, over which it was told, so that it is read in the language chosen there, as soon as what the choice
/// changes has `settled`. Either way, only while it holds.
bool isDue(bool changed, bool holds, bool choosing, bool& retell, bool settled = true) {
    const bool due = changed || (retell && !choosing && settled);
    if (due)
        retell = false;
    // Over that screen the notice may be in a language that the player does not read, and it fades while they choose.
    retell = retell || (holds && choosing);
    return due && holds;
}

/// Where the copy of a damaged file was kept: its name, if it lies in the data folder, or else its whole path, which
/// the store found through every link on the way.
std::string placeOfCopy(const engine::SettingsStore& store) {
    const fs::path copy = store.getDamage().keptAs;
    std::error_code error;
    return fs::equivalent(copy.parent_path(), store.getFolder(), error) ? copy.filename() : copy;
}

} // namespace

std::string describeFileError(const std::error_code& error) {
    return describe(error, kWriteReasons);
}

std::string describeReadError(const std::error_code& error) {
    return describe(error, kReadReasons);
}

void SaveWarning::update() {
    const bool choosing = visibleGui<GUILanguage>() != nullptr;
    addNotice(Subject::Reading, lookAtReading(choosing));
    addNotice(Subject::Writing, lookAtWriting(choosing));
    showNext();
}

void SaveWarning::addNotice(Subject subject, std::string text) {
    if (text.empty())
        return;
    if (showing && showing->subject == subject) {
        showing->text = std::move(text);
        Toast::makeToast(kToastTime, showing->text);
        return;
    }
    const auto same = std::ranges::find(waiting, subject, &Notice::subject);
    if (same != waiting.end())
        same->text = std::move(text);
    else
        waiting.push_back({subject, std::move(text)});
}

void SaveWarning::showNext() {
    if (showing && Toast::getShown() != showing->text) {
        // Another toast took its place before its time was up: it is told again once that one has gone, unless a newer
        // notice of the same waits.
        if (!Toast::getShown().empty() &&
            std::ranges::find(waiting, showing->subject, &Notice::subject) == waiting.end())
            waiting.push_front(*showing);
        showing.reset();
    }
    // A toast of the game's own is not cut short either.
    if (showing || waiting.empty() || !Toast::getShown().empty())
        return;
    showing = std::move(waiting.front());
    waiting.pop_front();
    Toast::makeToast(kToastTime, showing->text);
}

std::string SaveWarning::lookAtReading(bool choosing) {
    const engine::SettingsStore& store = engine::settings();
    const Reading reading{store.getReadError(), store.getDamage()};
    const bool changed = reading != toldReading;
    toldReading = reading;
    if (!isDue(changed, reading.error || reading.damage, choosing, retellReading))
        return {};
    if (reading.error)
        return phrase("CANNOT_READ_SAVE", "%reason", describeReadError(reading.error));
    if (reading.damage.notKept)
        return phrase("DAMAGED_SAVE_NOT_KEPT", "%reason", describeFileError(reading.damage.notKept));
    return phrase("DAMAGED_SAVE", "%copy", placeOfCopy(store));
}

std::string SaveWarning::lookAtWriting(bool choosing) {
    const engine::SettingsStore::WriteHealth health = engine::settings().getWriteHealth();
    // A run of failures that ended between two frames lost nothing.
    const bool changed = health.error && health.failures != told;
    if (changed)
        told = health.failures;
    // A write that has succeeded since makes the notice untrue: told again after the choice of language, it waits for
    // the write of that choice.
    if (!isDue(changed, static_cast<bool>(health.error), choosing, retellWriting, !health.writing))
        return {};
    return phrase("CANNOT_SAVE", "%reason", describeFileError(health.error));
}

} // namespace kavrin
