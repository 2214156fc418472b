/*
 * Pays out three tickets for a watched video and tells the player, or reports that it was not
 * finished.
 */
#include "core/GameClient.h"

#include "core/CStringUtils.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "core/Utility.h"

namespace kavrin {

namespace {

constexpr int kTicketsPerVideo = 3;

} // namespace

void GameClient::onReward(int result) {
    if (result < 1) {
        Navigation::showNotice(localizedString("NOT_FINISH_REWARD"));
        JNIUtils::sendEvent("not_finish_show_ads", std::to_string(++rewardFailCount));
        return;
    }
    // Adds to the running count, not to `tickets`, and stores that sum, so the next launch starts
    // from it.
    selfPlayer.tickets += kTicketsPerVideo;
    store(keys::numTicketNew, selfPlayer.tickets);
    flushSettings();
    // Counted up before it is sent, so the first finished video reports 1.
    JNIUtils::sendEvent("finish_show_ads", std::to_string(++rewardCount));

    std::string notice = localizedString("RECEIVE_NUM");
    CStringUtils::replaceAll(notice, "@gold", Utility::pointNumber(kTicketsPerVideo));
    Navigation::showNotice(notice);
}

} // namespace kavrin
