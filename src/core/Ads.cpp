/*
 * Starts the ad network at most once a run, and only when the asked edition is the app that is
 * running. `startAds` compares package names and passes the ids of that edition on to Java. It
 * reads and writes `game`, so the client has to exist first.
 */
#include "core/Ads.h"

#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/JNIUtils.h"

#include <utility>

namespace kavrin {

namespace {

constexpr int kRussianAdNetwork = 3;

void initMainAds() {
    JNIUtils::initAds(build::kAdAppId, build::kAdBannerId, build::kAdInterstitialId, game->idAdsBanner,
                      game->idAdsFull);
}

void initBombFinderAds() {
    // Both are needed: while `isNeedIP` is 0, a remembered `isRussia` leaves the configured
    // network ids in use.
    const bool russian = game->isNeedIP != 0 && game->isRussia;
    if (russian)
        JNIUtils::sendEvent("init_Unity_Russia", "1");
    JNIUtils::initAds(build::kBombAdAppId, build::kBombAdBannerId, build::kBombAdInterstitialId,
                      russian ? kRussianAdNetwork : game->idAdsBanner, russian ? kRussianAdNetwork : game->idAdsFull);
}

} // namespace

void startAds(AdEdition edition) {
    // The flag goes up before the package is compared, so a call for the other edition also uses
    // up the one start.
    if (std::exchange(game->adsStarted, true))
        return;
    const std::string running = JNIUtils::getPackageApp();
    if (edition == AdEdition::Main && running == build::kPackageId)
        initMainAds();
    else if (edition == AdEdition::BombFinder && running == build::kBombPackageId)
        initBombFinderAds();
    JNIUtils::crashlyticSetString("LobbyGUI", "Init Ads");
}

} // namespace kavrin
