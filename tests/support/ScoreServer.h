#pragma once

#include "support/LoopbackServer.h"

/// A score server whose every list holds 20 players. The one under test takes place `rank` once they have submitted.
class ScoreServer {
public:
    explicit ScoreServer(int ownRank) : rank(ownRank) {}

    std::string url() const { return server.url(); }
    /// Each as "GAME SCORE NAME".
    std::vector<std::string> getSubmissions() const;

private:
    LoopbackServer::Reply answer(LoopbackServer::Request request);

    int rank;
    std::map<std::string, std::string> own;
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return answer(request); }};
};
