/*
 * The client is run against a small server on the same machine whose replies each test decides.
 * Requests travel in the background, but their handlers run only when the test delivers them, so a
 * test can wait for a request to arrive and still act before its response is handled.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Service.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

HttpResponse fetch(HttpRequest request) {
    HttpResponse result;
    // Capturing the local by reference works because `deliverUntilIdle` runs the handler before
    // this function returns.
    request.onResponse = [&](const HttpResponse& response) { result = response; };
    http().send(std::move(request));
    EXPECT_TRUE(http().deliverUntilIdle());
    return result;
}

void expectFailure(const std::string& url, const std::string& reason) {
    const HttpResponse response = fetch({.url = url});
    EXPECT_FALSE(response.succeeded) << url;
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_THAT(response.error, HasSubstr(reason)) << url;
}

Reply echoUnlessSlow(const Request& request) {
    // A stalled reply is held back until the server is released, which keeps the client busy for
    // as long as a test needs.
    return {.body = request.target, .stall = request.target == "/slow"};
}

TEST(HttpClient, CarriesMethodQueryAndBodyBothWays) {
    LoopbackServer server([](const Request& request) { return Reply{request.method + ":" + request.body}; });
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string bytes("a\0\xff", 3);
    const std::string name = "Đ &=+/%~";

    EXPECT_EQ(fetch({.url = server.url("/?name=" + percentEncode(name))}).body, "GET:");
    EXPECT_EQ(fetch({HttpMethod::Post, server.url()}).body, "POST:");
    const HttpResponse response = fetch({HttpMethod::Post, server.url(), bytes});

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "POST:" + bytes);
    // Letters outside ASCII are encoded byte by byte, so the first one becomes %C4%90, while '~'
    // may stand as it is.
    EXPECT_EQ(server.getTargets().at(0), "/?name=%C4%90%20%26%3D%2B%2F%25~");
    EXPECT_EQ(server.getRequests().at(0).query.at("name"), name);
}

TEST(HttpClient, HandlersRunOnTheDeliveringThreadAndMaySendMore) {
    LoopbackServer server(echoUnlessSlow);
    std::vector<std::thread::id> threads;
    const auto note = [&](const HttpResponse&) { threads.push_back(std::this_thread::get_id()); };
    http().send({.url = server.url(), .onResponse = [&](const HttpResponse& response) {
                     note(response);
                     http().send({.url = server.url(), .onResponse = note});
                 }});

    ASSERT_TRUE(server.waitForRequests(1));
    // The server already has the request, but the client is not idle until the response has been
    // delivered here.
    EXPECT_FALSE(http().isIdle());
    // The request sent from within the first handler is also waited for, hence two entries from
    // one call.
    ASSERT_TRUE(http().deliverUntilIdle());
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id()));
}

TEST(HttpClient, QueuedRequestsKeepTheirOrderAndImmediateOnesOvertake) {
    LoopbackServer server(echoUnlessSlow);
    std::vector<std::string> replies;
    const auto noteAndRelease = [&](const HttpResponse& response) {
        replies.push_back(response.body);
        server.release();
    };
    for (const char* target : {"/slow", "/second", "/third"})
        http().send({.url = server.url(target), .onResponse = noteAndRelease});
    // "/slow" blocks the queue until a handler releases the server. The first handler to run is
    // that of "/now", so if this request waited its turn, "/slow" would get no reply.
    http().sendImmediate({.url = server.url("/now"), .onResponse = noteAndRelease});

    ASSERT_TRUE(http().deliverUntilIdle());
    EXPECT_THAT(replies, ElementsAre("/now", "/slow", "/second", "/third"));
}

TEST(HttpClient, AnErrorStatusIsNoSuccess) {
    LoopbackServer server;
    for (const int status : {404, 500}) {
        server.replyWith("{}", status);
        const HttpResponse response = fetch({.url = server.url()});
        EXPECT_FALSE(response.succeeded);
        // The status is kept, unlike in `expectFailure`, where no usable reply came and it is 0.
        EXPECT_EQ(response.status, status);
    }
}

TEST(HttpClient, GivesUpOnASlowOrClosedServer) {
    std::string url;
    {
        LoopbackServer server(echoUnlessSlow);
        url = server.url("/slow");
        http().setReadTimeout(100ms);
        expectFailure(url, "too long");
    }
    // The server ended with its block, so nothing listens at this address any more.
    expectFailure(url, "connect");
}

TEST(HttpClient, CapsTheSizeOfAReply) {
    LoopbackServer server;
    const std::size_t cap = http().getLimits().maxReplySize;
    server.replyWith(std::string(cap, 'x'));
    EXPECT_EQ(fetch({.url = server.url()}).body.size(), cap);
    // One byte above the cap fails the whole reply: `expectFailure` also demands an empty body,
    // not one cut to size.
    server.replyWith(std::string(cap + 1, 'x'));
    expectFailure(server.url(), "too large");
}

TEST(HttpClient, RefusesAnUntrustedCertificate) {
    LoopbackServer server(echoUnlessSlow, LoopbackServer::Security::SelfSignedTls);
    expectFailure(server.url(), "certificate");
    // The connection is refused during the handshake, before any part of the request is sent.
    EXPECT_TRUE(server.getRequests().empty());
}

TEST(HttpClient, SpeaksOnlyHttpEvenWhenRedirected) {
    const TempFolder folder;
    // The file really exists, so a failure to fetch it comes from the protocol and not from a
    // missing file.
    const std::string fileUrl = "file://" + folder.write("private", "secret");
    LoopbackServer server([&](const Request& request) -> Reply {
        if (request.target == "/new")
            return {"found"};
        // "/old" leads to another HTTP address and is followed, while "/trap" leads to the file
        // and must fail in the same way as asking for it directly.
        return {.status = 302, .location = request.target == "/old" ? "/new" : fileUrl};
    });

    EXPECT_EQ(fetch({.url = server.url("/old")}).body, "found");
    expectFailure(fileUrl, "protocol");
    expectFailure(server.url("/trap"), "protocol");
    expectFailure("", "URL");
}

TEST(HttpClient, QuittingDropsOpenRequests) {
    LoopbackServer server(echoUnlessSlow);
    // With so long a timeout, only quitting can end the stalled request.
    http().setReadTimeout(24h);
    http().send({.url = server.url("/slow"), .onResponse = [](const HttpResponse&) { FAIL(); }});
    http().send({.url = server.url("/never")});
    // Without this wait the shutdown could come before "/slow" reaches the server. "/never" is
    // still queued behind it and must not be sent.
    ASSERT_TRUE(server.waitForRequests(1));

    shutDownServices();
    EXPECT_THAT(server.getTargets(), ElementsAre("/slow"));
}

} // namespace
} // namespace engine
