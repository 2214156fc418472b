/*
 * Runs an HTTP or HTTPS server inside the test process and keeps a log of the requests its GET and
 * POST routes receive. The constructor binds a port, then hands the accept loop to a listener
 * thread. Requests go through `State::answer`, which logs them, asks the handler for a reply and
 * may hold that reply back. The test's thread reads and changes the same state through the public
 * methods, so one mutex guards the handler, the log and the release flag.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace {

// The bound address, the certificate's name, the URLs and the proxy exception must agree, so they
// share this string.
constexpr const char* kHost = "127.0.0.1";
constexpr std::chrono::seconds kPatience{20};

/// A proxy named in the developer's environment must not come between a test and its server.
const int kProxyBypassed = setenv("no_proxy", kHost, 1);

/// The certificate is in date and names the right host: its only flaw is that nobody vouches for it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // An issuer equal to the subject is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    // The lock is held while the handler runs, so a handler that calls back into this server's
    // locking methods would deadlock. The log entry is made first, which lets the handler see its
    // own request through `requests.back()`.
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, request.body, {request.params.begin(), request.params.end()}});
        const Reply reply = handler ? handler(requests.back()) : Reply{.status = 404};
        changed.notify_all();
        // Waiting gives up the mutex, so other requests are still answered while this one stalls.
        // The reply is a local copy, and a handler set in the meantime does not alter it.
        if (reply.stall)
            changed.wait(lock, [this] { return released; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    // Signals both a new request and the release. Each waiter therefore checks its own condition
    // again after waking.
    std::condition_variable changed;
    Handler handler;
    std::vector<Request> requests;
    bool released = false;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : state(std::make_unique<State>()) {
    const bool plain = security == Security::Plain;
    state->handler = std::move(handler);
    state->server = plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer();

    httplib::Server& server = *state->server;
    const httplib::Server::Handler answer = std::bind_front(&State::answer, state.get());
    server.Get(".*", answer).Post(".*", answer);
    // A connection kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    // Binding on this thread settles the port before the listener starts, so the origin is known
    // at once. A failure here throws while there is no thread to join yet.
    const int port = server.bind_to_any_port(kHost);
    if (port < 0)
        throw std::runtime_error("No free port on the loopback interface");
    state->origin = std::string(plain ? "http://" : "https://") + kHost + ":" + std::to_string(port);
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Without this wait, an early destructor could call `stop` before the accept loop runs, and
    // the join would then hang.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The order matters: a reply still stalling would keep a worker busy, and the listener could
    // not finish for the join below.
    release();
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::url(std::string_view target) const {
    return state->origin + std::string(target);
}

void LoopbackServer::setHandler(Handler handler) {
    const std::lock_guard lock(state->mutex);
    state->handler = std::move(handler);
}

void LoopbackServer::replyWith(std::string body, int status) {
    // The lambda owns the reply and hands out a copy for each request.
    setHandler([reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::release() {
    const std::lock_guard lock(state->mutex);
    // The flag is not reset, so a later reply with `stall` set passes straight through.
    state->released = true;
    state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::getRequests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

std::vector<std::string> LoopbackServer::getTargets() const {
    std::vector<std::string> targets;
    for (const Request& request : getRequests())
        targets.push_back(request.target);
    return targets;
}

void LoopbackServer::clearRequests() {
    const std::lock_guard lock(state->mutex);
    state->requests.clear();
}

bool LoopbackServer::waitForRequests(std::size_t count) const {
    // Counts what the log holds now, so after `clearRequests` the count starts from zero again.
    // The condition is tested before sleeping, and requests that have already arrived cause no
    // wait.
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, kPatience, [&] { return state->requests.size() >= count; });
}
