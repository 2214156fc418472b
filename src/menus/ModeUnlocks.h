#pragma once

#include <vector>

namespace kavrin {

class GameClient;

/// The entries of the lobby's column. The values are their button ids.
enum class LobbyMode { Normal = 3, Time = 4, OldLook = 5, Level = 8, Block = 11, Extra = 6, Battle = 10 };

/// The modes that the player has earned, top one first: three at once, then one more with each launch. A mode that has
/// been played before is open whatever the launch.
std::vector<LobbyMode> unlockedModes(const GameClient& client);

} // namespace kavrin
