#pragma once

#include <string>

/// One function for each static method of the app's Java activity. A method that is not there is skipped.
namespace kavrin::JNIUtils {

/// Empty when the Java side has none to give.
std::string getDeviceId();
/// The running app's package id; this edition's when the Java side does not say.
std::string getPackageApp();
bool checkInstallApp(const std::string& packageId);
/// Takes a package id or a store link.
void openApp(const std::string& target);

void initAds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
             int bannerNetwork, int interstitialNetwork);
void showAdsBanner(bool shown);
void showAdsFull();
/// The outcome arrives later, at `GameClient::onReward`.
void showRewardedAds();

void sendEvent(const std::string& name, const std::string& value);
void crashlyticSetString(const std::string& key, const std::string& value);
void submitScore(int score, int leaderboard);
void setRussia(bool inRussia);
/// Not under a `Hush`.
void vibrate(int pattern);

} // namespace kavrin::JNIUtils
