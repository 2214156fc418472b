/*
 * Checks which modes unlockedModes lists for a GameClient, first by its launch count and then by
 * its records.
 */
#include "menus/ModeUnlocks.h"

#include "core/GameClient.h"

#include <gtest/gtest.h>

using namespace kavrin;
using enum LobbyMode;

TEST(ModeUnlocks, EachLaunchOpensOneMoreMode) {
    const std::vector all{Normal, Time, OldLook, Level, Block, Extra, Battle};
    GameClient client;
    for (int launch = 1; launch <= 6; ++launch) {
        client.countPlayAllTime = launch;
        // Launch 1 opens the first 3 modes and launch 5 all 7; the cap keeps launch 6 from running
        // past the end of the list.
        EXPECT_EQ(unlockedModes(client), std::vector(all.begin(), all.begin() + std::min(launch + 2, 7))) << launch;
    }
}

TEST(ModeUnlocks, APlayedModeIsOpenWithoutThoseBeforeIt) {
    GameClient client;
    client.countPlayAllTime = 1;
    const std::pair<int*, LobbyMode> cases[]{{&client.highscoreLevel, Level},
                                             {&client.highscoreChallenge, Block},
                                             {&client.highscoreExtra, Extra},
                                             {&client.selfPlayer.wins, Battle},
                                             {&client.selfPlayer.losses, Battle}};
    // The client is shared, so each record goes back to 0, or its mode would show up in the next
    // case.
    for (const auto& [record, mode] : cases) {
        *record = 1;
        EXPECT_EQ(unlockedModes(client), (std::vector{Normal, Time, OldLook, mode}));
        *record = 0;
    }
}
