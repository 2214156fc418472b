#pragma once

#include "engine/net/HttpTransfer.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The network thread. It drives all transfers through one libcurl multi handle and so never blocks on any of them.
class HttpWorker {
public:
    struct Reply {
        int id;
        HttpResponse response;
    };

    HttpWorker();
    ~HttpWorker();

    /// Queued jobs run one after another; the others start at once.
    void add(HttpJob job, bool queued);
    std::vector<Reply> takeReplies();
    /// False if there is still no reply to take at the deadline.
    bool waitForReply(std::chrono::steady_clock::time_point deadline);

private:
    void run(const std::stop_token& stop);
    void startJobs();
    /// True if any transfer had ended.
    bool collectEnded();

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};

    // Shared by the two threads.
    std::mutex mutex;
    std::condition_variable replyArrived;
    std::vector<HttpJob> immediateJobs;
    std::deque<HttpJob> queuedJobs;
    std::vector<Reply> replies;

    // The network thread's own.
    std::list<HttpTransfer> transfers;
    std::optional<int> runningQueuedId;

    std::jthread thread;
};

} // namespace engine
