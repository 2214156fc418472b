#pragma once

#include <functional>
#include <string>

/// The way requests go to the score server.
namespace kavrin::HttpUtils {

/// After a failure `ok` is false and the body empty.
using ReplyHandler = std::function<void(bool ok, const std::string& body)>;

/// Queues a POST; the handler runs later, on the main thread. For an empty URL nothing is sent and it is never called.
void addRequestPost(const std::string& url, const std::string& body, ReplyHandler handler);

} // namespace kavrin::HttpUtils
