/*
 * Builds the lobby's list of modes from launch count and past results, without changing the
 * client.
 */
#include "menus/ModeUnlocks.h"

#include "core/GameClient.h"

namespace kavrin {

std::vector<LobbyMode> unlockedModes(const GameClient& client) {
    struct Lock {
        LobbyMode mode;
        int launch;
        bool played;
    };
    // The order here is the order in the lobby. On launch 3 with no results, Level and Block join
    // the three open modes; Battle needs launch 5, or a single win or loss.
    const std::array locks{
        Lock{LobbyMode::Level, 2, client.highscoreLevel > 0},
        Lock{LobbyMode::Block, 3, client.highscoreChallenge > 0},
        Lock{LobbyMode::Extra, 4, client.highscoreExtra > 0},
        Lock{LobbyMode::Battle, 5, client.selfPlayer.wins > 0 || client.selfPlayer.losses > 0},
    };

    std::vector modes{LobbyMode::Normal, LobbyMode::Time, LobbyMode::OldLook};
    for (const Lock& lock : locks)
        if (lock.played || client.countPlayAllTime >= lock.launch)
            modes.push_back(lock.mode);
    return modes;
}

} // namespace kavrin
