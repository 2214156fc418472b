/*
 * Turns settings into JSON and puts them on the disk from a background thread. `hand` leaves a job
 * in the single `pending` slot and wakes `run`, which takes it out, writes it with the mutex
 * released, and then records the outcome in `failing` and `health`. The mutex guards the slot, the
 * flags and the counts. `wake` tells the thread of work or of stopping, and `idle` tells waiters
 * that nothing is left to write.
 */
#include "engine/storage/SettingsWriter.h"

#include "engine/base/Log.h"

#include <rapidjson/prettywriter.h>

#include <cmath>

namespace engine {

std::optional<std::string> settingsToJson(const SettingsValues& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    // Each call tells whether the writer took it; it refuses NaN and infinity.
    const auto writeValue = [&writer](const SettingsValue& value) {
        if (const auto* flag = std::get_if<bool>(&value))
            return writer.Bool(*flag);
        if (const auto* text = std::get_if<std::string>(&value))
            return writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
        // A whole number within the range of int is written without a fraction: 3.0 goes out as 3,
        // while 2.5 and 3000000000 go out as doubles.
        if (const double number = std::get<double>(value); fitsIn<int>(number) && number == std::trunc(number))
            return writer.Int(static_cast<int>(number));
        return writer.Double(std::get<double>(value));
    };
    writer.StartObject();
    for (const auto& [key, value] : values)
        if (!writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size())) || !writeValue(value))
            return std::nullopt;
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

SettingsWriter::~SettingsWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable())
        thread.join();
}

void SettingsWriter::hand(Job job) {
    std::optional<Job> replaced(std::move(job));
    {
        const std::lock_guard lock(mutex);
        replaced->asked = replaced->asked || (pending && pending->asked);
        // The older job leaves through `replaced`, which outlives the lock, so its values are
        // freed without holding up the thread.
        pending.swap(replaced);
        // Started on the first write, so that a forked child that writes has a writer of its own.
        if (!thread.joinable())
            thread = std::thread([this] { run(); });
    }
    wake.notify_one();
}

bool SettingsWriter::isFailingOnceIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !pending && !busy; });
    return failing;
}

bool SettingsWriter::isFailing() {
    const std::lock_guard lock(mutex);
    return failing;
}

WriteHealth SettingsWriter::getHealth() {
    const std::lock_guard lock(mutex);
    WriteHealth now = health;
    now.writing = pending.has_value() || busy;
    return now;
}

void SettingsWriter::forgetFailure() {
    // The wait comes first, since a write still under way could set the failure again after it was
    // cleared. The counts stay.
    isFailingOnceIdle();
    const std::lock_guard lock(mutex);
    failing = false;
    health.error.clear();
}

void SettingsWriter::setDisk(SettingsDisk newDisk) {
    isFailingOnceIdle();
    const std::lock_guard lock(mutex);
    disk = std::move(newDisk);
}

void SettingsWriter::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return pending || stopping; });
        // Pending work comes before stopping, so a job handed over just before the destructor is
        // still written, and the join waits for it.
        if (!pending)
            return;
        std::optional<Job> job;
        job.swap(pending);
        busy = true;
        lock.unlock();

        // Only this thread changes `failing`, and `disk` changes only while it is idle.
        // A text that is not all JSON never reaches the disk.
        const std::optional<std::string> json = settingsToJson(job->values);
        const std::error_code error =
            json ? disk(*job->place, *json, job->sync) : std::make_error_code(std::errc::invalid_argument);
        // A full disk would otherwise be reported at every flush.
        if (error && !failing)
            logWarning("Cannot write {}: {}", failedFileOf(job->place->pathOf(job->place->getName()), error),
                       error.message());
        const bool asked = job->asked;
        job.reset();

        lock.lock();
        // Only the step into failing counts here: fail, fail, succeed, fail adds 2 to `failures`.
        if (error && !failing)
            ++health.failures;
        if (error && asked)
            ++health.askedFailures;
        if (!error)
            ++health.successes;
        health.error = error;
        failing = static_cast<bool>(error);
        busy = false;
        // A job that came during the write keeps the waiters asleep until it is done too.
        if (!pending)
            idle.notify_all();
    }
}

} // namespace engine
