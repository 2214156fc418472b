#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpResponse {
    /// The whole reply arrived and its status is 2xx.
    bool succeeded = false;
    /// 0 when no whole reply arrived; `error` then says why, and the body is empty.
    int status = 0;
    std::string body{};
    std::string error{};
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    std::string body{};
    /// Called once on the main thread, for a failure too.
    std::function<void(const HttpResponse&)> onResponse{};
    /// Names the request in the debug log, where its URL may not stand.
    std::string tag{};
};

/// What one request may cost before it fails.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// From the connection to the last byte of the reply.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(60);
    std::size_t maxReplySize = 1 << 20;
};

} // namespace engine
