#include "desktop/DesktopJava.h"

#include "core/GameClient.h"
#include "desktop/WebLink.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"

#include <fmt/core.h>

#include <random>

namespace kavrin {

namespace {

constexpr std::string_view kDeviceIdKey = "desktopDeviceId";
constexpr int kVideoWatched = 1;

/// Random, so that it tells the score server nothing about the machine.
std::string deviceId() {
    if (settings().getString(kDeviceIdKey).empty()) {
        std::random_device random;
        settings().setString(kDeviceIdKey,
                             fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        settings().flush();
    }
    return settings().getString(kDeviceIdKey);
}

} // namespace

std::optional<JavaValue> DesktopJava::callStatic(const JavaCall& call) {
    if (call.method == "getDeviceId")
        return deviceId();
    if (call.method == "showReward") {
        // There is no video to watch, and a player without tickets must be able to go on.
        stage().nextFrame([] { game->onReward(kVideoWatched); });
        return JavaValue{};
    }
    if (call.method == "openApp" || call.method == "openLink") {
        openWebLink(std::get<std::string>(call.arguments.at(0)));
        return JavaValue{};
    }
    return std::nullopt;
}

} // namespace kavrin
