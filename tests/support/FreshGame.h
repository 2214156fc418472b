#pragma once

#include "core/GameClient.h"

/// Points `game` at a new game client that has read its preferences from the settings store, with no window. Store
/// keys first to start from a save; call it again to see what the next launch would.
inline kavrin::GameClient& freshGame() {
    kavrin::GameClient& client = kavrin::GameClient::create();
    client.loadPreferences();
    return client;
}
