#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1 that records what it is asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Path and query exactly as sent, such as "/?name=A%20B".
        std::string target;
        std::string body;
        /// The query's decoded values.
        std::map<std::string, std::string> query;
    };

    struct Reply {
        std::string body{};
        int status = 200;
        std::string location{};
        /// Holds the reply back until `release`, or until the server goes.
        bool stall = false;
    };

    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    enum class Security { Plain, SelfSignedTls };

    /// Without a handler every request gets 404.
    explicit LoopbackServer(Handler handler = {}, Security security = Security::Plain);
    ~LoopbackServer();

    /// As in "http://127.0.0.1:40123", followed by `target`.
    std::string url(std::string_view target = "") const;

    void setHandler(Handler handler);
    /// Gives every request the same answer from now on.
    void replyWith(std::string body, int status = 200);
    /// Ends all stalling, now and later.
    void release();

    /// In order of arrival.
    std::vector<Request> getRequests() const;
    std::vector<std::string> getTargets() const;
    void clearRequests();
    /// False if fewer than `count` requests have arrived after some seconds.
    bool waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state;
};
