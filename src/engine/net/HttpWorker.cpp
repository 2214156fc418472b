/*
 * Drives all transfers on one thread and exchanges jobs and replies with the caller through
 * containers under one mutex. add() stores a job and wakes the loop, which starts what is waiting,
 * lets libcurl work, turns ended transfers into replies and then sleeps until there is more to do.
 * The transfers themselves are touched by the network thread alone and need no lock.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// How closely read time-outs are kept.
constexpr int kBusyPollMs = 50;
// With no transfer running there is no deadline to watch, and add() and the destructor cut this
// sleep short.
constexpr int kIdlePollMs = 60'000;

} // namespace

// `thread` is the last member: all that run() uses exists before it starts, and is destroyed after
// it has been joined.
HttpWorker::HttpWorker() : thread([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker() {
    // The stop comes before the wake-up, so that the loop sees it on leaving its poll. The jthread
    // then joins.
    thread.request_stop();
    curl_multi_wakeup(multi.get());
}

void HttpWorker::add(HttpJob job, bool queued) {
    const std::lock_guard lock(mutex);
    if (queued)
        queuedJobs.push_back(std::move(job));
    else
        immediateJobs.push_back(std::move(job));
    curl_multi_wakeup(multi.get());
}

std::vector<HttpWorker::Reply> HttpWorker::takeReplies() {
    const std::lock_guard lock(mutex);
    return std::exchange(replies, {});
}

bool HttpWorker::waitForReply(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return replyArrived.wait_until(lock, deadline, [this] { return !replies.empty(); });
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        startJobs();
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        // After an ending the loop goes round without sleeping, so that the next queued job starts
        // at once.
        if (!collectEnded())
            curl_multi_poll(multi.get(), nullptr, 0, running > 0 ? kBusyPollMs : kIdlePollMs, nullptr);
    }
}

void HttpWorker::startJobs() {
    const std::lock_guard lock(mutex);
    for (HttpJob& job : std::exchange(immediateJobs, {}))
        transfers.emplace_back(multi.get(), std::move(job));
    // One queued job runs at a time; the next waits until collectEnded() has cleared the id.
    if (!runningQueuedId && !queuedJobs.empty()) {
        runningQueuedId = transfers.emplace_back(multi.get(), std::move(queuedJobs.front())).getId();
        queuedJobs.pop_front();
    }
}

bool HttpWorker::collectEnded() {
    bool anyEnded = false;
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        const auto transfer = std::ranges::find(transfers, message->easy_handle, &HttpTransfer::getHandle);
        Reply reply{transfer->getId(), transfer->finish(message->data.result)};
        // This removes the handle from the multi handle and so invalidates `message`, whose result
        // has been read by now.
        transfers.erase(transfer);
        if (reply.id == runningQueuedId)
            runningQueuedId.reset();
        anyEnded = true;

        const std::lock_guard lock(mutex);
        replies.push_back(std::move(reply));
        replyArrived.notify_one();
    }
    return anyEnded;
}

} // namespace engine
