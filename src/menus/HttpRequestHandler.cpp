/*
 * Sends three independent requests at launch and folds each reply into the shared `game` state,
 * part of which also goes to the stored settings. The configuration reply is applied before the
 * update check, so that check sees the `updateGame` value that has just arrived. Both country
 * callbacks end in `applyCountry`, which overwrites what an earlier reply has set.
 */
#include "menus/HttpRequestHandler.h"

#include "core/CStringUtils.h"
#include "core/Endpoints.h"
#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/JsonValue.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/base/Log.h"
#include "menus/GUILobby.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

namespace kavrin::HttpRequestHandler {

namespace {

constexpr int kForcedUpdate = 1;
constexpr int kOfferedUpdate = 2;
/// In bytes; the dialog could not show more legibly.
constexpr int kLongestMessage = 500;

// A field that the reply lacks keeps its present value, except `isNeedIP`, which drops to 0 unless
// the reply says exactly 1.
void applyConfiguration(const JsonValue& reply) {
    // A number other than 1 or 2, say 3, is taken as 0 and asks for no update.
    if (const auto update = reply["need_update"].asInt())
        game->updateGame = *update == kForcedUpdate || *update == kOfferedUpdate ? *update : 0;
    game->urlUpdate = reply["link_update"].asString().value_or(game->urlUpdate);
    game->fakeApp = reply["support"].asInt().value_or(game->fakeApp);
    game->idAdsFull = reply["idAdsFull"].asInt().value_or(game->idAdsFull);
    if (const auto network = reply["idAdsBanner"].asInt()) {
        game->idAdsBanner = *network;
        store(keys::idAdsBanner, *network);
    }
    game->isNeedIP = reply["isNeedIP"].asInt() == 1 ? 1 : 0;
    store(keys::isNeedIP, game->isNeedIP);
    flushSettings();
}

void httpUpdateGame() {
    JNIUtils::openApp(game->urlUpdate);
    game->endGame();
}

void httpConnectGame() {
    // The player may already be in the lobby, which must not be opened a second time.
    if (!visibleGui<GUILobby>())
        Navigation::showLobby();
}

/// The first request that an installation ever gets is let pass.
void requestUpdate(std::string_view message) {
    // Only the stored counter is written here; `game->countUpdate` itself stays 0.
    if (game->countUpdate == 0) {
        store(keys::countUpdate, 1);
        flushSettings();
        Navigation::showLobby();
        return;
    }
    std::string text = GameUtility::standardizeString(message, kLongestMessage);
    // A "#" in the message stands for a line break. It is swapped one for one after the cut, so
    // the length limit still holds.
    CStringUtils::replaceAll(text, "#", "\n");
    gui<GUIDialog>().showGUI(text, httpUpdateGame, game->updateGame == kForcedUpdate, httpConnectGame);
}

void applyCountry(const std::string& code, const char* event) {
    // A reply without a code arrives here as an empty string and must not wipe out what the other
    // service has found.
    if (code.empty())
        return;
    game->countryCode = code;
    game->isRussia = code == "RU" || code == "RUS";
    if (game->isRussia)
        JNIUtils::sendEvent(event, "rus");
    // Stored when false too, so a later reply can take the flag back.
    store(keys::isRussia, game->isRussia);
    flushSettings();
    JNIUtils::setRussia(game->isRussia);
}

} // namespace

void sendLaunchRequests() {
    GameUtility::callHttpRequest(endpoints().configUrl(), onCompleteGetVersion);
    GameUtility::callHttpRequest(endpoints().firstCountryUrl(), onCompleteGetIP);
    GameUtility::callHttpRequest(endpoints().secondCountryUrl(), onCompleteGetIP2);
}

void onCompleteGetVersion(const HttpResponse& response) {
    logDebug("response code: {}", response.status);
    if (!response.succeeded) {
        logDebug("response failed");
        logDebug("error buffer: {}", response.error);
        return;
    }
    logDebug("Http Test, dump data: ");
    logDebug("Content {} ", response.body);

    const JsonValue reply = JsonValue::parse(response.body);
    if (reply.isObject())
        applyConfiguration(reply);
    // Tests the state and not the reply, so a value from before still asks for an update when this
    // reply lacks the field.
    if (game->updateGame != 0)
        requestUpdate(reply["updateMessage"].asString().value_or("Please update new version app!"));
}

void onCompleteGetIP(const HttpResponse& response) {
    const JsonValue location = JsonValue::parse(response.body)["location"];
    applyCountry(location["country_code"].asString().value_or(location["cc"].asString().value_or("")), "ip_country");
}

void onCompleteGetIP2(const HttpResponse& response) {
    applyCountry(JsonValue::parse(response.body)["cc"].asString().value_or(""), "ip_country_2");
}

} // namespace kavrin::HttpRequestHandler
