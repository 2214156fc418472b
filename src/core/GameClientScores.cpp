/*
 * Keeps scores and names in step with the score server. Every request goes through
 * `askScoreServer`, which adds the mode's game id and passes an accepted reply to one handler. A
 * submission is followed by fetching the list and the player's own entry again, and that entry can
 * raise the local best score. `startScoreClient` comes first, as it sets the device id that the
 * queries carry.
 */
#include "core/GameClient.h"

#include "core/Endpoints.h"
#include "core/HttpUtils.h"
#include "core/IntList.h"
#include "core/JNIUtils.h"
#include "core/JsonValue.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Namespace.h"
#include "core/Navigation.h"
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

constexpr PerScoreMode<std::string_view> kGameIds{
    {"kavrin4_normal", "kavrin4_time", "kavrin4big_extra", "kavrin4big_level", "kavrin4big_block"}};

// The number of the mode picks the stored key, so reordering the modes would give saved ranks to
// the wrong ones.
IntKey rankKey(ScoreMode mode) {
    return keys::top(static_cast<int>(mode));
}

/// The server sends scores as texts.
std::optional<int> scoreOf(const JsonValue& user) {
    // An unreadable score gives nothing rather than 0, so each caller decides: a list row shows 0,
    // while the player's own entry keeps what it had.
    const auto score = parseLeadingInt(user["score"].asString().value_or(""));
    if (!score)
        return std::nullopt;
    return std::clamp(*score, 0, kLargestCount);
}

} // namespace

std::string_view GameClient::getGameId(ScoreMode mode) {
    return kGameIds[mode];
}

ScoreMode GameClient::getGameCode(std::string_view gameId) {
    for (const ScoreMode mode : kScoreModes)
        if (kGameIds[mode] == gameId)
            return mode;
    return ScoreMode::Block;
}

void GameClient::startScoreClient() {
    deviceId = JNIUtils::getDeviceId();
    namePlayer = load(keys::namePlayer);
    // Read before any request goes out, because `onOwnEntry` stores new ranks under the same keys.
    for (const ScoreMode mode : kScoreModes)
        previousRanks[mode] = load(rankKey(mode));
    using enum ScoreMode;
    for (const ScoreMode mode : {Normal, Time, Level, Extra, Block})
        getMyTop(mode);
}

void GameClient::getTop(ScoreMode mode) {
    askScoreServer("sa=2&top=20", mode, &GameClient::onTopList);
}

void GameClient::getMyTop(ScoreMode mode) {
    askScoreServer("sa=3&id=" + percentEncode(deviceId), mode, &GameClient::onOwnEntry);
}

void GameClient::insertTop(ScoreMode mode, const std::string& name, const std::string& scoreText) {
    // The name is encoded because an "&" in it would otherwise begin another parameter.
    const std::string query = fmt::format("sa=1&id={}&name={}&score={}", percentEncode(deviceId), percentEncode(name),
                                          percentEncode(scoreText));
    askScoreServer(query, mode, &GameClient::onSubmitted);
}

void GameClient::pushOneTop(ScoreMode mode) {
    // A difference in either direction counts, in the score or the name. `haveTop` looks at the
    // normal mode alone, whichever mode is being pushed.
    const bool serverIsBehind = myTops[mode].score != bestScore(mode) || myTops[mode].name != namePlayer;
    if (haveTop() && serverIsBehind)
        insertTop(mode, namePlayer, std::to_string(bestScore(mode)));
    else if (topLists[mode].empty())
        getTop(mode);
}

void GameClient::askScoreServer(const std::string& query, ScoreMode mode, ScoreReplyHandler handler) {
    const std::string url = endpoints().scoreUrl(fmt::format("?a=2000&{}&gid={}", query, getGameId(mode)));
    // The callback holds `this`, so the client must still exist when the reply arrives.
    HttpUtils::addRequestPost(url, "", [this, handler](bool /*ok*/, const std::string& body) {
        const JsonValue reply = JsonValue::parse(body);
        // The `status` in the body decides, whatever the request's own result was. The mode comes
        // from the reply's `gid`, so a missing or unknown id goes to the block mode.
        if (reply["status"].asString() == "OK")
            (this->*handler)(getGameCode(reply["gid"].asString().value_or("")), reply);
    });
}

void GameClient::onSubmitted(ScoreMode mode, const JsonValue& /*reply*/) {
    getTop(mode);
    getMyTop(mode);
    // Taking the flag down here shows the notice once; later submissions that follow a new score
    // stay silent.
    if (std::exchange(nameInputDone, false))
        Navigation::showNotice(localizedString("FINISH_INPUT_NAME"));
}

void GameClient::onTopList(ScoreMode mode, const JsonValue& reply) {
    const std::vector<JsonValue> users = reply["users"].elements();
    // Checked before the list is cleared, so a bad reply keeps the old one. `all_of` is true for
    // no elements, hence the separate array test; an empty array does empty the list.
    if (!reply["users"].isArray() || !std::all_of(users.begin(), users.end(), std::mem_fn(&JsonValue::isObject)))
        return;
    std::vector<TopData>& list = topLists[mode];
    list.clear();
    // The position is the size before the push plus one, so the first user gets 1.
    for (const JsonValue& user : users)
        list.push_back({user["name"].asString().value_or(""), user["id"].asString().value_or(""), mode,
                        scoreOf(user).value_or(0), static_cast<int>(list.size()) + 1});
    Navigation::topListChanged();
}

void GameClient::onOwnEntry(ScoreMode mode, const JsonValue& reply) {
    const JsonValue user = reply["user"];
    if (!user.isObject())
        return;
    TopData& entry = myTops[mode];
    // The server's name replaces the local one for all modes, since `namePlayer` is shared.
    if (const auto name = user["name"].asString())
        entry.name = namePlayer = *name;
    if (const auto serverScore = scoreOf(user)) {
        entry.score = *serverScore;
        // A higher local score stays. With 300 on the server and 500 here, the entry holds 300 and
        // the best 500, and that difference makes `pushOneTop` submit.
        bestScore(mode) = std::max(bestScore(mode), entry.score);
    }
    // Without a position the earlier one stays. The lower limit is -1 because that means unranked,
    // which `haveTop` tests for.
    if (const auto position = user["top_position"].asInt()) {
        entry.position = std::clamp(*position, -1, kLargestCount);
        // The next launch reads this back as the previous rank.
        store(rankKey(mode), entry.position);
    }
    entry.id = deviceId;
    store(keys::namePlayer, namePlayer);
    flushSettings();
    Navigation::ownEntryChanged();
}

} // namespace kavrin
