/*
 * Keeps the run through the levels in fields of the global game client, with no state of its own.
 * The level index doubles as the flag: within the table a run is in progress, at -1 there is none.
 */
#include "ballgame/board/LevelRun.h"

#include "core/GameClient.h"
#include "core/Keys.h"

namespace kavrin::LevelRun {

namespace {

constexpr int kNoLevel = -1;
constexpr int kLeastPointsToPlay = 10;

} // namespace

bool isRunning() {
    return game->currentLevel >= 0 && game->currentLevel < kLevelCount;
}

void begin() {
    game->currentLevel = 0;
    game->scoreLevel = 0;
    game->isPlayingLevel = false;
}

const LevelData& getLevel() {
    return game->levelTable[game->currentLevel];
}

bool isOnLastLevel() {
    return game->currentLevel == kLevelCount - 1;
}

// Targets are running totals: with 100 and then 250, the second level asks for 150.
int getOwnTarget() {
    return getLevel().targetScore - (game->currentLevel > 0 ? game->levelTable[game->currentLevel - 1].targetScore : 0);
}

int getPointsLeft() {
    return getLevel().targetScore - game->scoreLevel;
}

float getSecondsLeft() {
    return static_cast<float>(getLevel().timeLimit) - game->saveTime;
}

void advance() {
    ++game->currentLevel;
    game->isPlayingLevel = false;
    // The index has already moved, so this measures against the new level: a score of 300 with a
    // target of 250 becomes 240.
    if (getPointsLeft() < 0)
        game->scoreLevel = getLevel().targetScore - kLeastPointsToPlay;
}

void end() {
    game->currentLevel = kNoLevel;
    store(keys::currentLevel, kNoLevel);
    flushSettings();
}

} // namespace kavrin::LevelRun
