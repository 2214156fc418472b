#pragma once

#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace engine {

/// A request without its handler: all that the network thread needs, and nothing that belongs to the main thread.
struct HttpJob {
    int id;
    HttpMethod method;
    std::string url;
    std::string body;
    HttpLimits limits;
};

/// One job on the wire: a libcurl handle within a multi handle, and the reply so far.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpJob job);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    int getId() const { return job.id; }
    CURL* getHandle() const { return handle.get(); }

    /// The outcome, once libcurl has reported the end.
    HttpResponse finish(CURLcode result);

private:
    void restrictAccess();
    void installCallbacks();

    static int onConnected(void* self, char* remoteAddress, char* localAddress, int remotePort, int localPort);
    static int onProgress(void* self, curl_off_t toRead, curl_off_t read, curl_off_t toWrite, curl_off_t written);
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);

    CURLM* multi;
    HttpJob job;
    std::string received;
    std::optional<std::chrono::steady_clock::time_point> readDeadline;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace engine
