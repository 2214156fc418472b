#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/files/JsonDocument.h"

#include <rapidjson/prettywriter.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace engine {

namespace {

namespace fs = std::filesystem;

template <class T>
bool fits(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

std::optional<SettingsStore::Values> fromJson(const std::string& json) {
    const JsonDocument document(json);
    if (!document.IsObject())
        return std::nullopt;

    SettingsStore::Values values;
    for (const auto& member : document.GetObject()) {
        const std::string key(textOf(member.name));
        if (member.value.IsBool())
            values[key] = member.value.GetBool();
        else if (member.value.IsNumber())
            values[key] = member.value.GetDouble();
        else if (member.value.IsString())
            values[key] = std::string(textOf(member.value));
    }
    return values;
}

std::string toJson(const SettingsStore::Values& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const auto* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else if (const auto* text = std::get_if<std::string>(&value))
            writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
        else if (const double number = std::get<double>(value); fits<int>(number) && number == std::trunc(number))
            writer.Int(static_cast<int>(number));
        else
            writer.Double(number);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

bool writeFile(const std::string& path, const std::string& bytes, bool sync) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         (!sync || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && written;
}

/// Whenever the process dies, the file holds either its old bytes or the new ones.
std::error_code replaceFile(const std::string& path, const std::string& bytes, bool sync) {
    const std::string temporary = path + ".tmp";
    if (writeFile(temporary, bytes, sync) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return {};
    const std::error_code error(errno, std::generic_category());
    unlink(temporary.c_str());
    return error;
}

} // namespace

void SettingsStore::open(const std::string& folder) {
    flush();
    path = fs::path(folder) / "settings.json";
    values.clear();
    changed = false;

    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::exists(path, error))
        return;
    if (auto stored = fromJson(readFile(path).value_or(""))) {
        values = std::move(*stored);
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
    return fits<int>(number) ? static_cast<int>(number) : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const double number = getNumber(key, fallback);
    return fits<float>(number) ? static_cast<float>(number) : fallback;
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

bool SettingsStore::flush() {
    if (!changed || path.empty())
        return true;
    const std::error_code error = replaceFile(path, toJson(values), syncToDisk);
    // A full disk would otherwise be reported at every flush.
    if (error && !writeFailing)
        logWarning("Cannot write {}: {}", path, error.message());
    changed = writeFailing = static_cast<bool>(error);
    return !error;
}

SettingsStore& settings() {
    return service<SettingsStore>();
}

} // namespace engine
