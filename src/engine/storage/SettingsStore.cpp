#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/files/JsonDocument.h"

#include <rapidjson/prettywriter.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

namespace {

namespace fs = std::filesystem;

template <class T>
bool fits(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

/// Keeps a flag, number or text; a value of any other kind is left out.
void keep(SettingsStore::Values& values, std::string key, const rapidjson::Value& value) {
    if (value.IsBool())
        values[std::move(key)] = value.GetBool();
    else if (value.IsNumber())
        values[std::move(key)] = value.GetDouble();
    else if (value.IsString())
        values[std::move(key)] = std::string(textOf(value));
}

/// Walks a flat object whose members may not all read, one member at a time: only the outline is checked here, and
/// each key and value is then read on its own.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view json) : text(json) {
        if (text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
    }

    /// False when the text is not an object of members.
    bool scan(const std::function<void(std::string_view key, std::string_view value)>& onMember) {
        if (!take('{'))
            return false;
        if (take('}'))
            return atEnd();
        do {
            const std::string_view key = string();
            if (key.empty() || !take(':'))
                return false;
            skipBlanks();
            const std::string_view value = valueText();
            if (value.empty())
                return false;
            onMember(key, value);
        } while (take(','));
        return take('}') && atEnd();
    }

private:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    static constexpr std::string_view kBlanks = " \t\n\r";
    /// Whatever may not belong to a number or a word.
    static constexpr std::string_view kEnds = " \t\n\r,:{}[]\"";

    void skipBlanks() { at = std::min(text.find_first_not_of(kBlanks, at), text.size()); }

    bool take(char wanted) {
        skipBlanks();
        if (at == text.size() || text[at] != wanted)
            return false;
        ++at;
        return true;
    }

    bool atEnd() {
        skipBlanks();
        return at == text.size();
    }

    /// A string with its quotes, whatever its escapes are, or nothing if it does not end.
    std::string_view string() {
        skipBlanks();
        if (at == text.size() || text[at] != '"')
            return {};
        for (std::size_t end = at + 1; end < text.size(); ++end) {
            if (text[end] == '\\')
                ++end;
            else if (text[end] == '"')
                return cut(end + 1);
        }
        return {};
    }

    /// An array or object with all that it holds, or nothing if it does not close.
    std::string_view nested() {
        const std::size_t start = at;
        std::size_t depth = 0;
        while (at < text.size()) {
            const char next = text[at];
            if (next == '"') {
                if (string().empty())
                    return {};
                continue;
            }
            ++at;
            if (next == '[' || next == '{')
                ++depth;
            else if ((next == ']' || next == '}') && --depth == 0)
                return text.substr(start, at - start);
        }
        return {};
    }

    std::string_view valueText() {
        if (at == text.size())
            return {};
        if (text[at] == '"')
            return string();
        if (text[at] == '[' || text[at] == '{')
            return nested();
        return cut(std::min(text.find_first_of(kEnds, at), text.size()));
    }

    std::string_view cut(std::size_t end) {
        const std::string_view piece = text.substr(at, end - at);
        at = end;
        return piece;
    }

    std::string_view text;
    std::size_t at = 0;
};

/// The values of the file, or nothing when it is not an object. A member whose key or value does not read, such as a
/// number that no double holds or a lone half of a surrogate pair, is left out and the others are kept; `damaged`
/// tells that the file is not all JSON then.
std::optional<SettingsStore::Values> fromJson(const std::string& json, bool& damaged) {
    damaged = false;
    SettingsStore::Values values;
    if (const JsonDocument document(json); document.IsObject()) {
        for (const auto& member : document.GetObject())
            keep(values, std::string(textOf(member.name)), member.value);
        return values;
    }

    damaged = true;
    const bool isObject = MemberScanner(json).scan([&](std::string_view key, std::string_view value) {
        // What is not one value, such as an object or array, has no place in the store.
        if (const JsonDocument name(key); name.IsString() && value.front() != '{' && value.front() != '[')
            keep(values, std::string(textOf(name)), JsonDocument(value));
    });
    return isObject ? std::optional(std::move(values)) : std::nullopt;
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

bool writeFile(const std::string& path, std::string_view bytes, bool sync) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         (!sync || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && written;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Makes a rename in the folder survive a power cut.
std::error_code syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return lastError();
    const std::error_code error = fsync(handle) == 0 ? std::error_code() : lastError();
    close(handle);
    return error;
}

} // namespace

/// The thread that writes the file. A flush that comes while it writes waits as the one pending, until a newer one
/// takes its place: a burst of flushes costs one write of the newest values, and the file never goes back to older
/// ones.
class SettingsStore::Writer {
public:
    struct Job {
        std::string path;
        Values values;
        bool sync = true;
    };

    /// Writes what is pending before it goes.
    ~Writer() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }

    /// Never waits for a write under way.
    void hand(Job job) {
        std::optional<Job> replaced(std::move(job));
        {
            const std::lock_guard lock(mutex);
            pending.swap(replaced);
            // Started on the first write, so that a forked child that writes has a writer of its own.
            if (!thread.joinable())
                thread = std::thread([this] { run(); });
        }
        wake.notify_one();
    }

    /// Waits until nothing is pending or under way, and tells whether the last write failed.
    bool isFailingOnceIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return !pending && !busy; });
        return failing;
    }

    bool isFailing() {
        const std::lock_guard lock(mutex);
        return failing;
    }

    WriteHealth getHealth() {
        const std::lock_guard lock(mutex);
        return health;
    }

    /// The next flush then writes only if something changed.
    void forgetFailure() {
        isFailingOnceIdle();
        const std::lock_guard lock(mutex);
        failing = false;
        health.error.clear();
    }

    void setDisk(Disk newDisk) {
        isFailingOnceIdle();
        const std::lock_guard lock(mutex);
        disk = std::move(newDisk);
    }

private:
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return pending || stopping; });
            if (!pending)
                return;
            std::optional<Job> job;
            job.swap(pending);
            busy = true;
            lock.unlock();

            // Only this thread changes `failing`, and `disk` changes only while it is idle.
            const std::error_code error = disk(job->path, toJson(job->values), job->sync);
            // A full disk would otherwise be reported at every flush.
            if (error && !failing)
                logWarning("Cannot write {}: {}", job->path, error.message());
            job.reset();

            lock.lock();
            if (error && !failing)
                ++health.failures;
            health.error = error;
            failing = static_cast<bool>(error);
            busy = false;
            if (!pending)
                idle.notify_all();
        }
    }

    Disk disk = replaceFile;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> pending;
    bool busy = false;
    bool failing = false;
    WriteHealth health;
    bool stopping = false;
    std::thread thread;
};

SettingsStore::SettingsStore() : writer(std::make_unique<Writer>()) {}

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
    if (auto stored = fromJson(readFile(path).value_or(""), damaged)) {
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

std::error_code SettingsStore::replaceFile(const std::string& path, std::string_view bytes, bool sync) {
    const std::string temporary = path + ".tmp";
    if (writeFile(temporary, bytes, sync) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return sync ? syncFolder(fs::path(path).parent_path()) : std::error_code();
    const std::error_code error = lastError();
    unlink(temporary.c_str());
    return error;
}

SettingsStore::WriteHealth SettingsStore::getWriteHealth() const {
    return writer->getHealth();
}

void SettingsStore::setDisk(Disk disk) {
    writer->setDisk(std::move(disk));
}

SettingsStore& settings() {
    return service<SettingsStore>();
}

} // namespace engine
