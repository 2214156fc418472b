/*
 * Copies the classic game into numbered slots and tells which are taken. A slot's score is also
 * its flag, 0 or more meaning used. Changes go to the game client's arrays first, then to the
 * settings, and a flush ends each of them.
 */
#include "ballgame/board/SaveSlots.h"

#include "core/GameClient.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "core/Namespace.h"
#include "engine/base/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace kavrin::SaveSlots {

namespace {

constexpr int kEmptyScore = -1;

std::string today() {
    const auto now = static_cast<std::time_t>(wallClock().now());
    std::tm date{};
    localtime_r(&now, &date);
    // `tm` counts months from 0 and years from 1900, so a month of 2 and a year of 125 print as 3
    // and 2025.
    return fmt::format("{}/{}/{}", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900);
}

} // namespace

bool isUsed(int slot) {
    return game->slotScores[slot] >= 0;
}

bool isAnyUsed() {
    return std::ranges::max(game->slotScores) >= 0;
}

std::optional<int> findFirstEmpty() {
    for (int slot = 0; slot < GameClient::kSlotCount; ++slot)
        if (!isUsed(slot))
            return slot;
    return std::nullopt;
}

bool isGameUnsaved() {
    // Unused slots are skipped because an erased one still holds its old board, which could equal
    // the current one.
    for (int slot = 0; slot < GameClient::kSlotCount; ++slot)
        if (isUsed(slot) && game->slotBoards[slot] == game->normalBoard)
            return false;
    return game->isPlayingNormal;
}

void save(int slot) {
    game->slotBoards[slot] = game->normalBoard;
    game->slotScores[slot] = game->score;
    game->slotDates[slot] = today();
    store(keys::arrayScoreSave(slot), game->score);
    store(keys::arrayDataSave(slot), joinInts(game->normalBoard));
    store(keys::arrayDate(slot), game->slotDates[slot]);
    flushAskedSave();
}

void erase(int slot) {
    game->slotScores[slot] = kEmptyScore;
    store(keys::arrayScoreSave(slot), kEmptyScore);
    flushAskedSave();
}

} // namespace kavrin::SaveSlots
