/*
 * Keeps the race records of both sides, which live in the shared `game` client. The computer's
 * past is made up at random and sets its pace, and `tally` books each result for both sides but
 * stores only the player's numbers.
 */
#include "ballgame/battle/BattleRules.h"

#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "core/Keys.h"

namespace kavrin::BattleRules {

namespace {

constexpr float kPastRaces = 100;
constexpr float kTicketSpan = 10;
constexpr int kPerfectRate = 100;
constexpr float kUsualThinkDelay = 1.5f;
constexpr float kQuickThinkDelay = 0.5f;

} // namespace

PlayerInfo& playerOf(BattleSide side) {
    return side == BattleSide::Player ? game->selfPlayer : game->otherPlayer;
}

void drawOpponent() {
    PlayerInfo& computer = game->otherPlayer;
    const float shareWon = GameUtility::getRandom();
    computer.name = "Computer";
    computer.wins = static_cast<int>(shareWon * kPastRaces);
    // Both products are cut to whole numbers, so the two may add up to 99: a share of 0.375 gives
    // 37 wins and 62 losses.
    computer.losses = static_cast<int>((1 - shareWon) * kPastRaces);
    // A draw of 0.37 gives 3.7 + 1, cut to 4; the added 1 rules out a start with no tickets.
    computer.tickets = static_cast<int>(GameUtility::getRandom() * kTicketSpan + 1);
}

float thinkDelay(const PlayerInfo& computer) {
    return computer.getRateWin() < kPerfectRate ? kUsualThinkDelay : kQuickThinkDelay;
}

void tally(RaceOutcome outcome) {
    PlayerInfo& player = game->selfPlayer;
    PlayerInfo& computer = game->otherPlayer;
    if (outcome == RaceOutcome::Won) {
        ++player.wins;
        ++player.tickets;
        ++computer.losses;
    } else {
        ++player.losses;
        --player.tickets;
        ++computer.wins;
    }
    store(keys::numWin, player.wins);
    store(keys::numLose, player.losses);
    store(keys::numTicketNew, player.tickets);
    flushSettings();
}

} // namespace kavrin::BattleRules
