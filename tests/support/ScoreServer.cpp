/*
 * Answers requests to a loopback server with score lists in JSON, and reads the submissions back
 * from that server's own log of requests. A request whose `sa` is 1 stores the player's entry
 * under its `gid`, so the reply to it and later replies for that list carry it. A second
 * submission to the same list replaces the first.
 */
#include "support/ScoreServer.h"

#include <fmt/format.h>

namespace {

std::string jsonString(std::string_view text) {
    std::string written;
    for (const char letter : text)
        written += letter == '"' ? "\\\"" : std::string(1, letter);
    return '"' + written + '"';
}

} // namespace

std::vector<std::string> ScoreServer::getSubmissions() const {
    std::vector<std::string> submissions;
    for (LoopbackServer::Request request : server.getRequests())
        if (request.query["sa"] == "1")
            submissions.push_back(request.query["gid"] + " " + request.query["score"] + " " + request.query["name"]);
    return submissions;
}

LoopbackServer::Reply ScoreServer::answer(LoopbackServer::Request request) {
    const std::string list = request.query["gid"];
    if (request.query["sa"] == "1")
        own[list] = fmt::format(R"({{"name":{},"score":"{}","id":"{}","top_position":{}}})",
                                jsonString(request.query["name"]), request.query["score"], request.query["id"], rank);

    std::vector<std::string> rows;
    // Rival scores fall by 1000 a place, from 20000 at place 1 to 1000 at place 20. A rank outside
    // 1 to 20 keeps the player's entry out of the rows.
    for (int place = 1; place <= 20; ++place)
        rows.push_back(place == rank && own.contains(list)
                           ? own[list]
                           : fmt::format(R"({{"name":"Rival {}","score":"{}"}})", place, 21000 - 1000 * place));
    return {fmt::format(R"({{"status":"OK","gid":"{}","user":{},"users":[{}]}})", list,
                        own.contains(list) ? own[list] : "null", fmt::join(rows, ","))};
}
