/*
 * Reads saved games and throws away the ones that cannot be used. The line ball modes go through
 * `loadGuarded`, and a false from it leads to clearing the play flag or the level together with
 * the guard. The bubble and bomb games have no guard but check the values they read.
 * `loadPreferences` has to run first, since it sets the play flags and the level table that these
 * loaders test.
 */
#include "core/GameClient.h"

#include "core/IntList.h"
#include "core/Keys.h"

#include <algorithm>
#include <bit>

namespace kavrin {

namespace {

constexpr int kLargestBubble = 512;
/// Saves of the easiest bomb level once held an 11 by 11 grid around the board.
constexpr int kEarlierBombSide = 11;

/// The guard is up on disk while the text is read, so a save that killed the app is not tried a second time. It
/// stays up after a failure, to come down in the same flush that drops the save.
bool loadGuarded(const BoolKey& guard, const TextKey& data, std::span<int> board) {
    if (load(guard))
        return false;
    store(guard, true);
    flushSettingsToDisk();
    if (!parseInts(load(data), board))
        return false;
    store(guard, false);
    flushSettings();
    return true;
}

// Callers with a guard list it beside the play flag. Left out, it would stay up and `loadGuarded`
// would refuse every later save of that mode.
void dropSave(bool& playing, std::initializer_list<BoolKey> flags) {
    playing = false;
    for (const BoolKey& flag : flags)
        store(flag, false);
    flushSettings();
}

bool parseBubbleBoard(std::string_view text, std::span<int> board) {
    const auto isValid = [](int value) {
        // Zero and negative cells pass as they are. A bubble has to be a power of two up to 512:
        // 64 passes, 96 has two bits set and fails, and 1024 is too large.
        return value <= 0 || (value <= kLargestBubble && std::has_single_bit(static_cast<unsigned>(value)));
    };
    return parseInts(text, board) && std::all_of(board.begin(), board.end(), isValid);
}

/// One digit for each next bubble, then zeros.
bool parseNextBubbles(std::string_view text, std::span<int> values) {
    const std::string_view digits = text.substr(0, values.size());
    // The inner search finds where the bubbles end, and the outer one demands zeros from there on.
    // "12000" ends at 2 and passes; "10200" ends at 1, meets the 2 and fails. Five bubbles give
    // `npos` both times and pass. Text past the fifth digit is ignored.
    if (digits.size() < values.size() || digits.find_first_not_of('0', digits.find_first_not_of("1248")) != digits.npos)
        return false;
    std::transform(digits.begin(), digits.end(), values.begin(), [](char digit) { return digit - '0'; });
    return true;
}

bool parseBombGrid(std::string_view text, int levelIndex, BombGrid& grid) {
    // The index is not checked here, so callers must have made sure that it is one of
    // `kBombLevels`.
    const BombLevel& level = kBombLevels[levelIndex];
    std::vector<int> values(kEarlierBombSide * kEarlierBombSide);
    int rowLength = kEarlierBombSide;
    // Only level 0 can have the wider layout, and the number of values tells which one it is. With
    // 121 or more the rows are 11 long; with 100 they are 10 long, as the level says.
    if (levelIndex != 0 || parseIntsOrZero(text).size() < values.size()) {
        values.resize(level.rows * level.columns);
        rowLength = level.columns;
    }
    if (!parseInts(text, values))
        return false;
    // Cleared only once the text has parsed, so a failure leaves the old grid. Cells beyond the
    // level's board become 0, which `holdsBombs` relies on as it walks the full 25 by 25.
    grid = {};
    // Copies the board's own columns and skips the rest of each row. In the wider layout row 1
    // starts at value 11, so value 10 is passed over.
    for (int row = 0; row < level.rows; ++row)
        std::copy_n(values.begin() + row * rowLength, level.columns, grid[row].begin());
    return true;
}

/// Whether the grid is `count` ones among zeros.
bool holdsBombs(const BombGrid& grid, int count) {
    for (const auto& row : grid)
        for (const int value : row) {
            if (value != 0 && value != 1)
                return false;
            count -= value;
        }
    return count == 0;
}

} // namespace

void GameClient::loadPlayNormal() {
    // When no game is in progress the test stops at the flag, so neither the guard nor the board
    // is touched.
    if (isPlayingNormal && !loadGuarded(keys::loadPlayNormal, keys::dataNormal, normalBoard))
        dropSave(isPlayingNormal, {keys::isPlayingNormal, keys::isPlaying, keys::loadPlayNormal});
}

void GameClient::loadPlayTime() {
    if (isPlayingTime && !loadGuarded(keys::loadPlayTime, keys::dataTime, timeBoard))
        dropSave(isPlayingTime, {keys::isPlayingTime, keys::loadPlayTime});
}

void GameClient::loadPlayExtra() {
    if (isPlayingExtra && !loadGuarded(keys::loadPlayExtra, keys::dataExtra, extraBoard))
        dropSave(isPlayingExtra, {keys::isPlayingExtra, keys::loadPlayExtra});
}

void GameClient::loadPlayChallenge() {
    if (isPlayingChallenge && !loadGuarded(keys::loadPlayChallenge, keys::dataChallenge, challengeBoard))
        dropSave(isPlayingChallenge, {keys::isPlayingChallenge, keys::loadPlayChallenge});
}

void GameClient::loadPlayLevel() {
    if (currentLevel >= 0 && currentLevel < kLevelCount) {
        // The side may be at most 11, the side of `levelBoard`. A side of 9 reads 81 values and
        // leaves the other 40 cells alone.
        const int side = levelTable[currentLevel].boardSize;
        if (loadGuarded(keys::loadPlayLevel, keys::dataLevel, std::span(levelBoard).first(side * side)))
            return;
    }
    // Reached without a valid level as well as after a failed read, so -1 is stored and the guard
    // lowered in both cases.
    currentLevel = -1;
    store(keys::currentLevel, currentLevel);
    store(keys::loadPlayLevel, false);
    flushSettings();
}

void GameClient::loadSave() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slotScores[slot] = load(keys::arrayScoreSave(slot));
        if (slotScores[slot] < 0)
            continue;
        // The date is loaded only for a board that parses; a slot with a damaged board becomes
        // empty.
        if (parseInts(load(keys::arrayDataSave(slot)), slotBoards[slot]))
            slotDates[slot] = load(keys::arrayDate(slot));
        else
            resetSave(slot);
    }
}

void GameClient::resetSave(int slot) {
    // The score alone marks a slot as empty. Its board text may stay in the store, because
    // `loadSave` skips a slot with a negative score.
    slotScores[slot] = -1;
    store(keys::arrayScoreSave(slot), -1);
    flushSettings();
}

void GameClient::loadBlock() {
    highscoreBlock = load(keys::highscoreBlock);
    blockResume = false;
    numPlayBlock = load(keys::numPlayBlock);
}

void GameClient::loadTwenty() {
    firstTimeTwenty = load(keys::firstTimeTwenty);
    saveScoreTwenty = load(keys::saveScoreTwenty);
    highscoreSumTwenty = load(keys::highscoreSumTwenty);
    highscoreTwenty = load(keys::highscoreTwenty);
    numPlayTwenty = load(keys::numPlayTwenty);
}

void GameClient::loadEgg() {
    scoreEndless = load(keys::scoreEndless);
    numPlayEgg = load(keys::numPlayEgg);
}

void GameClient::loadBubble() {
    showHelpBubble = load(keys::showHelpBubble);
    scoreBubble = load(keys::scoreBubble);
    isPlayingBubble = load(keys::isPlayingBubble);
    highscoreBubble = load(keys::highscoreBubble);
    numPlayBubble = load(keys::numPlayBubble);

    // Read outside the condition below, so the next bubbles are loaded even when no game is in
    // progress. With a game, both texts must be good or the save is dropped.
    const bool nextRead = parseNextBubbles(load(keys::saveRandBubble), bubbleRand);
    if (isPlayingBubble && !(nextRead && parseBubbleBoard(load(keys::dataBubble), bubbleBoard)))
        dropSave(isPlayingBubble, {keys::isPlayingBubble});
}

void GameClient::loadBomb() {
    numPlayBomb = load(keys::numPlayBomb);
    showHelpBomb = load(keys::showHelpBomb);
    for (int level = 0; level < std::ssize(bestTime); ++level)
        bestTime[level] = load(keys::bestTime(level));
    currentTime = load(keys::currentTime);

    const int level = load(keys::currentMode);
    const bool knownLevel = level >= 0 && level < std::ssize(kBombLevels);
    // An unknown level falls back to 0 to keep the field a valid index, while `knownLevel` still
    // rejects the save below.
    currentMode = knownLevel ? level : 0;
    if (currentTime == 0)
        return;
    // The order matters: the level is checked before it is used as an index, and the bombs are
    // counted before the cells are read. Level 0, for example, needs exactly 12 bombs.
    if (knownLevel && parseBombGrid(load(keys::arrBomb), level, bombMap) &&
        holdsBombs(bombMap, kBombLevels[level].bombs) && parseBombGrid(load(keys::arrCell), level, bombCells))
        return;
    // If only the cells were bad, `bombMap` is already overwritten; a time of 0 marks the save as
    // absent all the same.
    currentTime = 0;
    store(keys::currentTime, currentTime);
    flushSettings();
}

} // namespace kavrin
