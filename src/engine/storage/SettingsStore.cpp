#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/storage/SettingsFiles.h"
#include "engine/storage/SettingsReader.h"
#include "engine/storage/SettingsWriter.h"
#include "engine/text/Utf8.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore() : writer(std::make_unique<SettingsWriter>()) {}

SettingsStore::~SettingsStore() {
    flush();
    waitForDisk();
}

void SettingsStore::open(const std::string& folder) {
    open(SettingsPlace(folder, kFileName));
}

void SettingsStore::open(SettingsPlace settingsFile) {
    flush();
    // A step left half stored stays out of the old file, and its holds do not reach the new one.
    holds = 0;
    heldBack = false;
    writer->forgetFailure();
    asked = false;
    folder = settingsFile.getDataFolder();
    filePath = settingsFile.pathOf(settingsFile.getName());
    place = std::make_shared<const SettingsPlace>(std::move(settingsFile));
    values.clear();
    changed = false;
    readError.clear();
    damage = {};

    std::error_code error;
    const std::optional<std::string> json = place->read(error);
    if (!json) {
        // No file, or no folder, is a fresh start. A file that is there but may not be read is no damage: it stays.
        if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
            readError = error;
            leaveAlone(error, "read");
        }
        return;
    }
    bool damaged = false;
    std::optional<Values> stored = readSettings(*json, damaged);
    if (!damaged) {
        values = std::move(*stored);
        return;
    }
    // Before anything that was read is dropped, the file as it was is kept beside it. Of one that is an object only in
    // part, the copy is made and the file stays, so that a kill before the next write leaves it still there.
    const std::error_code notKept = stored ? keepCopy(*place, *json, damage.keptAs) : setAside(*place, damage.keptAs);
    if (stored)
        values = std::move(*stored);
    if (notKept) {
        damage = {.keptAs = {}, .notKept = notKept};
        leaveAlone(notKept, stored ? "keep a copy of" : "set aside");
        return;
    }
    // The next flush writes the file anew, with what was read.
    changed = stored.has_value();
    logWarning("Cannot read all of {}; kept it as {}, and {}", filePath, damage.keptAs,
               stored ? "playing on with what was read" : "starting on defaults");
}

void SettingsStore::leaveAlone(std::error_code error, std::string_view failed) {
    logWarning("Cannot {} {}: {}; playing on in memory, and saving nothing", failed, filePath, error.message());
    place.reset();
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    return getNumber(key, fallback) != 0;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const double number = getNumber(key, fallback);
    return fitsIn<int>(number) ? static_cast<int>(number) : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const double number = getNumber(key, fallback);
    return fitsIn<float>(number) ? static_cast<float>(number) : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

double SettingsStore::getNumber(std::string_view key, double fallback) const {
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    if (const auto* flag = std::get_if<bool>(&found->second))
        return *flag;
    const auto* number = std::get_if<double>(&found->second);
    return number ? *number : fallback;
}

void SettingsStore::setBool(std::string_view key, bool value) {
    set(key, value);
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, static_cast<double>(value));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    set(key, static_cast<double>(value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SettingsStore::set(std::string_view key, Value value) {
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        return;
    // Only UTF-8 reaches the file. A text that is not, such as a name pasted from anywhere, keeps all that is.
    if (auto* text = std::get_if<std::string>(&value); text && !isUtf8(*text))
        *text = repairUtf8(*text);
    if (!isUtf8(key)) {
        set(repairUtf8(key), std::move(value));
        return;
    }
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void SettingsStore::flush() {
    if (holds > 0) {
        heldBack = true;
        return;
    }
    if (!place) {
        askedInMemory += std::exchange(asked, false) ? 1 : 0;
        return;
    }
    if (!changed && !writer->isFailing()) {
        // The file holds it already.
        asked = false;
        return;
    }
    writer->hand({place, values, syncToDisk, std::exchange(asked, false)});
    changed = false;
    if (!writeBehind)
        waitForDisk();
}

void SettingsStore::flushAsked() {
    asked = true;
    flush();
}

void SettingsStore::release() {
    if (holds == 0 || --holds > 0 || !heldBack)
        return;
    heldBack = false;
    flush();
}

bool SettingsStore::waitForDisk() {
    return !writer->isFailingOnceIdle();
}

WriteHealth SettingsStore::getWriteHealth() const {
    WriteHealth health = writer->getHealth();
    health.askedFailures += askedInMemory;
    return health;
}

void SettingsStore::setDisk(Disk disk) {
    writer->setDisk(std::move(disk));
}

SettingsStore& settings() {
    return service<SettingsStore>();
}

} // namespace engine
