#include "app/SaveWarning.h"

#include "core/CStringUtils.h"
#include "core/Localization.h"
#include "engine/storage/SettingsFiles.h"
#include "engine/text/Utf8.h"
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

/// A notice shows for at least this long, and for this long a letter, so that a long one is read at a calm pace, and a
/// path in it can be written down.
constexpr float kLeastNoticeTime = 5;
constexpr float kTimePerLetter = 0.06f;

namespace fs = std::filesystem;

using Reasons = std::span<const std::pair<int, const char*>>;

constexpr std::pair<int, const char*> kWriteReasons[]{
    {EACCES, "SAVE_NO_PERMISSION"}, {EPERM, "SAVE_NO_PERMISSION"}, {EROFS, "SAVE_NO_PERMISSION"},
    {ENOSPC, "SAVE_DISK_FULL"},     {EDQUOT, "SAVE_DISK_FULL"},    {ENOENT, "SAVE_NO_FOLDER"},
    {ENOTDIR, "SAVE_NO_FOLDER"},    {EFBIG, "SAVE_TOO_LARGE"},     {EISDIR, "SAVE_FOLDER_IN_THE_WAY"},
};
/// A read fails on no full or read-only disk.
constexpr std::pair<int, const char*> kReadReasons[]{
    {EACCES, "READ_NO_PERMISSION"},
    {EPERM, "READ_NO_PERMISSION"},
    {EISDIR, "READ_NOT_A_FILE"},
    {ENOTSUP, "READ_NOT_A_FILE"},
};

/// A file by its name, if it lies in the data folder, or else by its whole path, which the store found through every
/// link on the way.
std::string placeOf(const fs::path& file) {
    std::error_code error;
    return fs::equivalent(file.parent_path(), engine::settings().getFolder(), error) ? file.filename() : file;
}

/// Where a reason stands in a text: alone, or after a colon, where some languages begin it with a small letter.
enum class Stands : std::uint8_t { Alone, AfterColon };

/// A common cause in the player's language, with the file that it is about, and any other in the system's words.
std::string reasonOf(const std::error_code& error, Reasons reasons, const std::string& file, Stands stands) {
    for (const auto& [code, key] : reasons)
        if (error == std::error_condition(code, std::generic_category())) {
            std::string text = localizedString(key);
            if (stands == Stands::AfterColon)
                text = afterColon(text);
            CStringUtils::replaceAll(text, "%file", placeOf(file));
            return text;
        }
    return error.message();
}

std::string reasonOfWrite(const std::error_code& error, Stands stands) {
    return reasonOf(error, kWriteReasons, engine::failedFileOf(engine::settings().getFilePath(), error), stands);
}

std::string reasonOfRead(const std::error_code& error, Stands stands) {
    return reasonOf(error, kReadReasons, engine::settings().getFilePath(), stands);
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

} // namespace

float readingTime(std::string_view notice) {
    const std::u32string letters = engine::decodeUtf8(notice);
    const auto count = letters.size() - static_cast<std::size_t>(std::ranges::count(letters, U'\n'));
    return std::max(kLeastNoticeTime, kTimePerLetter * static_cast<float>(count));
}

std::string describeFileError(const std::error_code& error) {
    return reasonOfWrite(error, Stands::Alone);
}

std::string describeReadError(const std::error_code& error) {
    return reasonOfRead(error, Stands::Alone);
}

void SaveWarning::update() {
    const bool choosing = visibleGui<GUILanguage>() != nullptr;
    const engine::SettingsStore::WriteHealth health = engine::settings().getWriteHealth();
    // A save that the player asked for and that failed is told whatever was told before: where the store lives in
    // memory only, by why nothing is saved.
    const bool askedFailed = std::exchange(toldAsked, health.askedFailures) != health.askedFailures;
    addNotice(Subject::Reading, lookAtReading(choosing, askedFailed && !health.error));
    addNotice(Subject::Writing, lookAtWriting(health, choosing, askedFailed));
    if (std::exchange(toldSuccesses, health.successes) != health.successes && !health.error)
        withdraw(Subject::Writing);
    showNext();
}

void SaveWarning::addNotice(Subject subject, std::string text) {
    if (text.empty())
        return;
    if (showing && showing->subject == subject) {
        showing->text = std::move(text);
        Toast::makeToast(readingTime(showing->text), showing->text);
        return;
    }
    const auto same = std::ranges::find(waiting, subject, &Notice::subject);
    if (same != waiting.end())
        same->text = std::move(text);
    else
        waiting.push_back({subject, std::move(text)});
}

void SaveWarning::withdraw(Subject subject) {
    std::erase_if(waiting, [subject](const Notice& notice) { return notice.subject == subject; });
    if (!showing || showing->subject != subject)
        return;
    if (Toast::getShown() == showing->text)
        Toast::clearToast();
    showing.reset();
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
    Toast::makeToast(readingTime(showing->text), showing->text);
}

std::string SaveWarning::lookAtReading(bool choosing, bool again) {
    const engine::SettingsStore& store = engine::settings();
    const Reading reading{store.getReadError(), store.getDamage()};
    // It tells why a save did not reach the file only where nothing is written.
    const bool changed = reading != toldReading || (again && (reading.error || reading.damage.notKept));
    toldReading = reading;
    if (!isDue(changed, reading.error || reading.damage, choosing, retellReading))
        return {};
    if (reading.error)
        return phrase("CANNOT_READ_SAVE", "%reason", reasonOfRead(reading.error, Stands::AfterColon));
    if (reading.damage.notKept)
        return phrase("DAMAGED_SAVE_NOT_KEPT", "%reason", reasonOfWrite(reading.damage.notKept, Stands::AfterColon));
    return phrase("DAMAGED_SAVE", "%copy", placeOf(reading.damage.keptAs));
}

std::string SaveWarning::lookAtWriting(const engine::SettingsStore::WriteHealth& health, bool choosing, bool again) {
    // A run of failures that ended between two frames lost nothing.
    const bool changed = health.error && (health.failures != told || again);
    told = health.failures;
    // A write that has succeeded since makes the notice untrue: told again after the choice of language, it waits for
    // the write of that choice.
    if (!isDue(changed, static_cast<bool>(health.error), choosing, retellWriting, !health.writing))
        return {};
    return phrase("CANNOT_SAVE", "%reason", reasonOfWrite(health.error, Stands::AfterColon));
}

} // namespace kavrin
