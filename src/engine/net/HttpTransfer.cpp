/*
 * Sets up a libcurl handle for one job, joins it to the worker's multi handle and gathers the
 * reply through callbacks. The callbacks also keep the limits: onConnected() starts the read
 * deadline, onProgress() aborts once it has passed, and onData() refuses bytes beyond the largest
 * size. Such an abort comes back as a result code, which finish() turns into a response. libcurl
 * holds pointers to this object, so it must stay at one address while the transfer lives.
 */
#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;

// The first two codes stem from onProgress() returning 1 and onData() returning 0, so they get
// texts that name the limit.
const char* describe(CURLcode result) {
    if (result == CURLE_ABORTED_BY_CALLBACK)
        return "The reply took too long";
    if (result == CURLE_WRITE_ERROR)
        return "The reply is too large";
    return curl_easy_strerror(result);
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpJob newJob) : multi(multi), job(std::move(newJob)) {
    CURL* curl = getHandle();
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.limits.connectTimeout.count()));
    // Signals concern the whole process, so libcurl must not use them for time-outs on this
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer would wait for its name lookup.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    if (job.method == HttpMethod::Post) {
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body; it
        // reads from `job`, which is declared before `handle` and so outlives it. Setting the
        // fields also makes the request a POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
    }
    restrictAccess();
    installCallbacks();
    curl_multi_add_handle(multi, curl);
}

HttpTransfer::~HttpTransfer() {
    // Runs before the members are destroyed, so the handle leaves the multi handle before it is
    // cleaned up, as libcurl requires.
    curl_multi_remove_handle(multi, getHandle());
}

void HttpTransfer::restrictAccess() {
    CURL* curl = getHandle();
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that set out encrypted stays so.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, job.url.starts_with("https:") ? "https" : "http,https");
}

void HttpTransfer::installCallbacks() {
    CURL* curl = getHandle();
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and without them the read deadline would not be checked.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    if (result != CURLE_OK)
        return {.error = describe(result)};
    long status = 0;
    curl_easy_getinfo(getHandle(), CURLINFO_RESPONSE_CODE, &status);
    // The division drops the last two digits: 204 gives 2, 404 gives 4. A 404 therefore keeps its
    // status and body without counting as a success. The body is moved out, so this works once per
    // transfer.
    return {.succeeded = status / 100 == 2, .status = static_cast<int>(status), .body = std::move(received)};
}

int HttpTransfer::onConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // libcurl calls this again when it follows a redirect. Keeping the first deadline makes all
    // hops share one read time-out.
    if (!transfer.readDeadline)
        transfer.readDeadline = std::chrono::steady_clock::now() + transfer.job.limits.readTimeout;
    return CURL_PREREQFUNC_OK;
}

int HttpTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& deadline = static_cast<HttpTransfer*>(self)->readDeadline;
    // Without a deadline the transfer is still connecting, which the connect time-out covers.
    const bool overdue = deadline && std::chrono::steady_clock::now() > *deadline;
    return overdue ? 1 : 0;
}

std::size_t HttpTransfer::onData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error. A reply
    // of exactly the largest size still passes.
    if (transfer.received.size() + length > transfer.job.limits.maxReplySize)
        return 0;
    transfer.received.append(data, length);
    return length;
}

} // namespace engine
