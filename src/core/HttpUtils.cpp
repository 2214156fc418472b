/*
 * Sends POST requests through the shared HTTP client and reduces each response to a flag and a
 * body.
 */
#include "core/HttpUtils.h"

#include "core/Namespace.h"
#include "engine/net/HttpClient.h"

namespace kavrin::HttpUtils {

namespace {

constexpr std::chrono::seconds kTimeout{15};

} // namespace

void addRequestPost(const std::string& url, const std::string& body, ReplyHandler handler) {
    if (url.empty())
        return;
    // The limits belong to the client, not to the request, so they are set before the send.
    http().setConnectTimeout(kTimeout);
    http().setReadTimeout(kTimeout);
    http().send({HttpMethod::Post, url, body, [handler = std::move(handler)](const HttpResponse& response) {
                     handler(response.succeeded, response.succeeded ? response.body : "");
                 }});
}

} // namespace kavrin::HttpUtils
