#pragma once

#include "core/Namespace.h"
#include "engine/net/HttpRequest.h"

/// The requests of every launch, for the remote configuration and the player's country, and what their replies change.
/// A reply may come at any time, or never; one that cannot be read changes nothing.
namespace kavrin::HttpRequestHandler {

void sendLaunchRequests();

/// Takes the ad settings, and offers or forces an update.
void onCompleteGetVersion(const HttpResponse& response);

/// The two country services answer in different shapes. The later reply decides.
void onCompleteGetIP(const HttpResponse& response);
void onCompleteGetIP2(const HttpResponse& response);

} // namespace kavrin::HttpRequestHandler
