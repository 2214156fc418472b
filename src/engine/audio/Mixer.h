#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// The sound thread: opens the device, decodes files and starts effects, none of which may hold up a frame.
class Mixer {
public:
    Mixer();

    void preload(std::string path) { post({std::move(path), std::nullopt}); }
    void play(std::string path);

private:
    struct Job {
        std::string path;
        /// Set for a play, which is dropped if it cannot start by then.
        std::optional<std::chrono::steady_clock::time_point> playBy;
    };

    void post(Job job);
    /// Waits for the next job; none once the thread is to stop.
    std::optional<Job> take(const std::stop_token& stop);
    void run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any jobPosted;
    std::deque<Job> jobs;
    std::jthread thread;
};

} // namespace engine
