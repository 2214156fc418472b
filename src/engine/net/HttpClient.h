#pragma once

#include "engine/net/HttpRequest.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

class HttpWorker;

/// Sends http and https requests off the main thread and hands their replies back to it. Certificates are verified.
/// Destroying the client drops the open requests at once, without calling their handlers.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// The limits hold for every request sent from now on.
    void setConnectTimeout(std::chrono::milliseconds timeout) { limits.connectTimeout = timeout; }
    void setReadTimeout(std::chrono::milliseconds timeout) { limits.readTimeout = timeout; }
    const HttpLimits& getLimits() const { return limits; }

    /// Sends the request when those given to `send` before it have ended, so that a server sees them in order.
    void send(HttpRequest request);
    /// Sends the request at once, beside any others.
    void sendImmediate(HttpRequest request);

    /// Calls the handlers of the requests that have ended. A handler may send further requests.
    void deliverReplies();
    /// True when every request's handler has been called.
    bool isIdle() const { return open.empty(); }
    /// Waits for and delivers replies until the client is idle; false if that takes longer than `patience`.
    bool deliverUntilIdle(std::chrono::milliseconds patience = std::chrono::seconds(20));

private:
    void start(HttpRequest request, bool queued);

    HttpLimits limits;
    int lastId = 0;
    std::map<int, HttpRequest> open;
    std::unique_ptr<HttpWorker> worker;
};

HttpClient& http();

/// The text as a value of a URL's query: every byte but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

} // namespace engine
