/*
 * Runs the main thread's side of HTTP. A request gets an id, its data goes to the worker thread,
 * and the request itself waits in `open` with its handler until a reply with that id comes back.
 * Handlers run only within deliverReplies(), so the owner has to keep calling that or
 * deliverUntilIdle(). The worker and its thread are made for the first request.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/net/HttpWorker.h"

namespace engine {

// Defined here because the unique_ptr needs the complete HttpWorker.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    start(std::move(request), true);
}

void HttpClient::sendImmediate(HttpRequest request) {
    start(std::move(request), false);
}

void HttpClient::start(HttpRequest request, bool queued) {
    if (!worker)
        worker = std::make_unique<HttpWorker>();
    const int id = ++lastId;
    // The fields are copied, as the request itself moves into `open` next. A reply that is ready
    // before then does no harm, since ids are looked up later, on this same thread.
    worker->add({id, request.method, request.url, request.body, limits}, queued);
    open.emplace(id, std::move(request));
}

void HttpClient::deliverReplies() {
    // Also guards `worker`, which is null until the first request.
    if (isIdle())
        return;
    for (const HttpWorker::Reply& reply : worker->takeReplies()) {
        // The entry leaves `open` before its handler runs, so isIdle() no longer counts it and the
        // handler can add others.
        const HttpRequest request = std::move(open.extract(reply.id).mapped());
        logDebug("HTTP [{}]: {} {}", request.tag, reply.response.status, reply.response.error);
        if (request.onResponse)
            request.onResponse(reply.response);
    }
}

bool HttpClient::deliverUntilIdle(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!isIdle() && worker->waitForReply(deadline))
        deliverReplies();
    return isIdle();
}

HttpClient& http() {
    return service<HttpClient>();
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Works on bytes, so a UTF-8 "é" becomes %C3%A9.
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace engine
