#pragma once

#include "core/LevelData.h"

/// The player's run through the levels, as the game client holds it. All but the first two need a run in progress.
namespace kavrin::LevelRun {

bool isRunning();
/// Starts at the first level with no points and no board.
void begin();

const LevelData& getLevel();
bool isOnLastLevel();
/// The points that this level asks for on top of the one before.
int getOwnTarget();
/// The level is won when none are left.
int getPointsLeft();
float getSecondsLeft();

/// Goes on to the next level, with no board yet. A score beyond that level's target leaves ten points to play for.
void advance();
/// Also stores that there is no run.
void end();

} // namespace kavrin::LevelRun
