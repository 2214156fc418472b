#pragma once

#include "core/PlayerInfo.h"

namespace kavrin {

enum class BattleSide { Player = 0, Computer = 1 };

/// For the player. The values are those of `GameClient::getBiggerId`.
enum class RaceOutcome { Draw = -1, Won = 0, Lost = 1 };

/// What races do to the records of the two sides.
namespace BattleRules {

PlayerInfo& playerOf(BattleSide side);

/// Gives the computer a new, made-up past.
void drawOpponent();
/// The least time that the computer takes for a move. Only one that has never lost is quick.
float thinkDelay(const PlayerInfo& computer);

/// Counts a race for both sides and stores the player's record. A win earns a ticket; anything else is a loss and
/// costs one.
void tally(RaceOutcome outcome);

} // namespace BattleRules

} // namespace kavrin
