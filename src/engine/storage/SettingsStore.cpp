#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/storage/SettingsReader.h"
#include "engine/storage/SettingsWriter.h"

#include <cmath>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore() : writer(std::make_unique<SettingsWriter>()) {}

SettingsStore::~SettingsStore() {
    flush();
    waitForDisk();
}

void SettingsStore::open(const std::string& folder) {
    flush();
    // A step left half stored stays out of the old file, and its holds do not reach the new one.
    holds = 0;
    heldBack = false;
    writer->forgetFailure();
    path = fs::path(folder) / "settings.json";
    values.clear();
    changed = false;

    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::exists(path, error))
        return;
    bool damaged = false;
    if (auto stored = readSettings(readFile(path).value_or(""), damaged)) {
        values = std::move(*stored);
        // The next flush writes the file anew, without what does not read.
        changed = damaged;
        if (damaged)
            logWarning("Cannot read every value of {}; those read as their defaults", path);
        return;
    }
    logWarning("Cannot read {0}; keeping it as {0}.bad and starting on defaults", path);
    fs::rename(path, path + ".bad", error);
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
    if (std::isfinite(value))
        set(key, static_cast<double>(value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SettingsStore::set(std::string_view key, Value value) {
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
    if (path.empty() || (!changed && !writer->isFailing()))
        return;
    writer->hand({path, values, syncToDisk});
    changed = false;
    if (!writeBehind)
        waitForDisk();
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
    return writer->getHealth();
}

void SettingsStore::setDisk(Disk disk) {
    writer->setDisk(std::move(disk));
}

SettingsStore& settings() {
    return service<SettingsStore>();
}

} // namespace engine
