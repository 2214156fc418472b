/*
 * Forwards calls from the game to static methods of the app's Java activity. Each function builds
 * its call with `activityCall` and passes it to the bridge; the getters also settle what the game
 * sees when no answer comes back. No state is kept here.
 */
#include "core/JNIUtils.h"

#include "core/BuildSettings.h"
#include "core/Hush.h"
#include "core/Namespace.h"
#include "engine/java/JavaBridge.h"

namespace kavrin::JNIUtils {

namespace {

JavaCall activityCall(const char* method, const char* signature, std::vector<JavaValue> arguments = {}) {
    return {std::string(build::kJavaPackage) + "/AppActivity", method, signature, std::move(arguments)};
}

} // namespace

std::string getDeviceId() {
    return java().callString(activityCall("getDeviceId", "()Ljava/lang/String;")).value_or("");
}

std::string getPackageApp() {
    return java().callString(activityCall("getPackageApp", "()Ljava/lang/String;")).value_or(build::kPackageId);
}

bool checkInstallApp(const std::string& packageId) {
    // Only an answer of 1 counts as installed.
    return java().callInt(activityCall("checkInstallApp", "(Ljava/lang/String;)I", {packageId})) == 1;
}

void openApp(const std::string& target) {
    java().callVoid(activityCall("openApp", "(Ljava/lang/String;)V", {target}));
}

void initAds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
             int bannerNetwork, int interstitialNetwork) {
    // Three strings, then two ints: the ids come before the networks.
    java().callVoid(activityCall("initAds", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
                                 {appId, bannerId, interstitialId, bannerNetwork, interstitialNetwork}));
}

void showAdsBanner(bool shown) {
    // The Java method takes an int, so the flag travels as 1 or 0.
    java().callVoid(activityCall("showAds", "(I)V", {shown ? 1 : 0}));
}

void showAdsFull() {
    java().callVoid(activityCall("showAdsFull", "()V"));
}

// The Java name is "showReward", without the "Ads" of this function.
void showRewardedAds() {
    java().callVoid(activityCall("showReward", "()V"));
}

void sendEvent(const std::string& name, const std::string& value) {
    java().callVoid(activityCall("sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V", {name, value}));
}

// Calls the Java method "setString", so a search for this function's name won't find it there.
void crashlyticSetString(const std::string& key, const std::string& value) {
    java().callVoid(activityCall("setString", "(Ljava/lang/String;Ljava/lang/String;)V", {key, value}));
}

void submitScore(int score, int leaderboard) {
    // Both arguments are ints, so swapping them would still match the signature.
    java().callVoid(activityCall("submitScore", "(II)V", {score, leaderboard}));
}

void setRussia(bool inRussia) {
    java().callVoid(activityCall("setRussia", "(I)V", {inRussia ? 1 : 0}));
}

void vibrate(int pattern) {
    // Felt as much as heard: a hushed turn leaves the phone still.
    if (Hush::isOn())
        return;
    java().callVoid(activityCall("vibrate", "(I)V", {pattern}));
}

} // namespace kavrin::JNIUtils
