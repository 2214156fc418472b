/*
 * Puts saves into the settings store, loads them into a GameClient and compares both the game and
 * the store afterwards. A good save comes back whole; a damaged one counts as no game, is marked
 * so in the store too, and leaves the other saves alone. The line modes and the levels also have a
 * loadPlay guard, raised before the save is read and lowered after it. A save whose guard is found
 * raised is dropped, even if its board is complete.
 */
#include "core/GameClient.h"

#include "core/IntList.h"
#include "core/Keys.h"
#include "core/Namespace.h"
#include "engine/storage/SettingsStore.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"
#include "support/WriteLog.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kavrin {
namespace {

using testing::ElementsAre;

/// `count` values: `ones` ones, then zeros, and `last` at the end.
std::string boardText(int count, int last = 0, int ones = 0) {
    // The last value is written after the ones and replaces what is there, so a mark in it shows
    // that a board was read to its end. The count must be at least 1.
    std::vector<int> values(count);
    std::fill_n(values.begin(), ones, 1);
    values.back() = last;
    return joinInts(values);
}

/// The store as it is now, with these values changed.
SettingsStore::Values storeWith(SettingsStore::Values changes) {
    // insert skips keys that are already present, so the changes win over the stored values.
    changes.insert(settings().getValues().begin(), settings().getValues().end());
    return changes;
}

struct LineSave {
    std::string mode;
    void (GameClient::*loader)();
    bool GameClient::*playing;
    // A function and not a span, because it must look into the game that is current at the call,
    // not at the time the cases are listed.
    std::span<const int> (*board)();
};

void PrintTo(const LineSave& save, std::ostream* out) {
    *out << save.mode;
}

class LineSaveTest : public testing::TestWithParam<LineSave> {
protected:
    void save(int missingValues, bool guard) {
        freshGame().*GetParam().playing = true;
        settings().setBool("isPlaying" + mode, true);
        settings().setBool("loadPlay" + mode, guard);
        settings().setString("data" + mode, boardText(static_cast<int>(GetParam().board().size()) - missingValues, 7));
    }

    const std::string mode = GetParam().mode;
};

TEST_P(LineSaveTest, AGoodSaveLoadsAndLeavesTheStoreAsItWas) {
    save(0, false);
    const auto before = settings().getValues();
    (game->*GetParam().loader)();
    EXPECT_TRUE(game->*GetParam().playing);
    EXPECT_EQ(GetParam().board().back(), 7);
    EXPECT_EQ(settings().getValues(), before);
}

TEST_P(LineSaveTest, AShortSaveOrARaisedGuardDropsThatSaveAlone) {
    // The two reasons are tried apart: one value is missing while the guard is down, and the board
    // is complete while it is up. The data string stays in the store either way.
    for (const bool guard : {false, true}) {
        save(guard ? 0 : 1, guard);
        auto expected = storeWith({{"isPlaying" + mode, false}, {"loadPlay" + mode, false}});
        // Normal has a second flag, without the mode in its key, that must fall with the first.
        if (mode == "Normal")
            expected["isPlaying"] = false;
        (game->*GetParam().loader)();
        EXPECT_FALSE(game->*GetParam().playing);
        EXPECT_EQ(settings().getValues(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LineSaveTest,
                         testing::Values(LineSave{"Normal", &GameClient::loadPlayNormal, &GameClient::isPlayingNormal,
                                                  [] { return std::span<const int>(game->normalBoard); }},
                                         LineSave{"Time", &GameClient::loadPlayTime, &GameClient::isPlayingTime,
                                                  [] { return std::span<const int>(game->timeBoard); }},
                                         LineSave{"Extra", &GameClient::loadPlayExtra, &GameClient::isPlayingExtra,
                                                  [] { return std::span<const int>(game->extraBoard); }},
                                         LineSave{"Challenge", &GameClient::loadPlayChallenge,
                                                  &GameClient::isPlayingChallenge,
                                                  [] { return std::span<const int>(game->challengeBoard); }}));

TEST(Loaders, TheRaisedGuardIsOnDiskBeforeTheSaveIsRead) {
    const TempFolder folder;
    settings().open(folder.getPath());
    const WriteLog log(std::chrono::milliseconds(50));
    settings().setDisk(log.disk());
    const auto raisedOnDisk = [&] { return std::ranges::count(log.numbersOf("loadPlayNormal"), 1); };
    store(keys::isPlayingNormal, true);
    store(keys::dataNormal, boardText(81, 7));
    freshGame();

    game->loadPlayNormal();
    // Counted before any wait for the disk, so the loader itself must have let the raised guard
    // reach it. The lowered one may still be on its way, hence the wait before the last value is
    // read.
    EXPECT_EQ(raisedOnDisk(), 1);
    EXPECT_TRUE(game->isPlayingNormal);
    settings().waitForDisk();
    EXPECT_EQ(log.numbersOf("loadPlayNormal", -1).back(), 0);

    game->currentLevel = 0;
    store(keys::dataLevel, boardText(36, 7));
    game->loadPlayLevel();
    EXPECT_EQ(std::ranges::count(log.numbersOf("loadPlayLevel"), 1), 1);
    settings().waitForDisk();
}

TEST(Loaders, ALevelSaveNeedsTheBoardOfItsLevel) {
    // Level 0 takes 36 values and level 59 takes 121. Level 2 refuses 48, and level 60 gets no
    // game even with the 121 that suit 59. A dropped save leaves level -1 in game and store, a
    // lowered guard and a board of zeros.
    const struct {
        int level, values;
        bool guard;
        int resumed;
    } cases[] = {{0, 36, false, 0}, {59, 121, false, 59}, {2, 48, false, -1}, {0, 36, true, -1}, {60, 121, false, -1}};
    for (const auto& c : cases) {
        store(keys::currentLevel, c.level);
        store(keys::dataLevel, boardText(c.values, 7));
        store(keys::loadPlayLevel, c.guard);
        freshGame().loadPlayLevel();
        EXPECT_EQ(game->currentLevel, c.resumed);
        EXPECT_EQ(game->levelBoard[c.values - 1], c.resumed < 0 ? 0 : 7);
        EXPECT_EQ(load(keys::currentLevel), c.resumed);
        EXPECT_FALSE(load(keys::loadPlayLevel));
    }
}

TEST(Loaders, ADamagedSlotEmptiesOnlyItself) {
    for (const int slot : {0, 2, 5}) {
        // The scores are 0, 20 and 50. A score of 0 is still a save, while -1 is an empty slot:
        // slot 2, one value short, is set to -1 in the store, but slots 1, 3 and 4 read as -1
        // without being written.
        store(keys::arrayScoreSave(slot), 10 * slot);
        store(keys::arrayDataSave(slot), boardText(slot == 2 ? 80 : 81, slot));
        store(keys::arrayDate(slot), "today");
    }
    freshGame();
    const auto expected = storeWith({{"arrayScoreSave2", -1.0}});
    game->loadSave();
    EXPECT_THAT(game->slotScores, ElementsAre(0, -1, -1, -1, -1, 50));
    EXPECT_EQ(game->slotBoards[5].back(), 5);
    EXPECT_EQ(game->slotDates[5], "today");
    EXPECT_EQ(settings().getValues(), expected);
}

TEST(Loaders, TwentyReadsBothBestsAndAFlagStoredAsANumber) {
    settings().setInt("firstTimeTwenty", 0);
    settings().setInt("highscoreTwenty", 12);
    freshGame().loadTwenty();
    EXPECT_FALSE(game->firstTimeTwenty);
    EXPECT_EQ(game->highscoreTwenty, 12);
    EXPECT_EQ(game->highscoreSumTwenty, 5);
}

TEST(Loaders, ADamagedBubbleSaveCountsAsNone) {
    const auto resumes = [](const std::string& board, const char* next) {
        store(keys::isPlayingBubble, true);
        store(keys::dataBubble, board);
        store(keys::saveRandBubble, next);
        freshGame().loadBubble();
        EXPECT_EQ(load(keys::isPlayingBubble), game->isPlayingBubble);
        return game->isPlayingBubble;
    };
    ASSERT_TRUE(resumes(boardText(45, 512), "124800"));
    EXPECT_EQ(game->bubbleBoard.back(), 512);
    // Six digits are stored and the first five kept; zeros may stand at the end.
    EXPECT_THAT(game->bubbleRand, ElementsAre(1, 2, 4, 8, 0));
    EXPECT_TRUE(resumes(boardText(45), "888880"));

    // In turn: empty, too short, not a digit, a 3, which is no power of two, and a 0 with other
    // numbers after it.
    for (const char* next : {"", "1248", "12x480", "123480", "102480"})
        EXPECT_FALSE(resumes(boardText(45), next)) << next;
    // One value short, a value that is no power of two, a power of two that is too large, and 45
    // entries of which the last is no number.
    for (const std::string& board : {boardText(44), boardText(45, 3), boardText(45, 1 << 30), boardText(44) + ",x"})
        EXPECT_FALSE(resumes(board, "124800")) << board;
}

// The time of 30 is the mark: it comes back only if the save is kept. If not, the game and the
// store must still agree on the time.
bool resumesBombGame(int level, const std::string& bombs, const std::string& cells) {
    store(keys::currentTime, 30);
    store(keys::currentMode, level);
    store(keys::arrBomb, bombs);
    store(keys::arrCell, cells);
    freshGame().loadBomb();
    EXPECT_EQ(load(keys::currentTime), game->currentTime);
    return game->currentTime == 30;
}

TEST(Loaders, BombSavesOfEveryLevelLoadWhole) {
    for (int index = 0; index < 4; ++index) {
        const BombLevel& level = kBombLevels[index];
        const int cells = level.rows * level.columns;
        // The ones at the front and the one in the last cell add up to the level's exact number of
        // bombs. That last cell lands in the last row and column only if the rows are cut at the
        // right width.
        ASSERT_TRUE(resumesBombGame(index, boardText(cells, 1, level.bombs - 1), boardText(cells, 2)));
        EXPECT_EQ(game->currentMode, index);
        EXPECT_EQ(game->bombMap[level.rows - 1][level.columns - 1], 1);
        EXPECT_EQ(game->bombCells[level.rows - 1][level.columns - 1], 2);
    }
}

TEST(Loaders, AnEarlierEasyBombSaveHasElevenValuesToARow) {
    // The eleventh value and the last lie outside the board, which leaves twelve bombs.
    ASSERT_TRUE(resumesBombGame(0, boardText(121, 1, 13), boardText(121)));
    // Counted from 0 at eleven to a row, [1][1] is value 12, the last of the thirteen ones, and
    // [1][2] is value 13, a zero. Cut at ten, [1][2] would be value 12 and hold a bomb.
    EXPECT_EQ(game->bombMap[1][1], 1);
    EXPECT_EQ(game->bombMap[1][2], 0);
}

TEST(Loaders, ADamagedBombSaveCountsAsNone) {
    const std::string bombs = boardText(100, 0, 12);
    EXPECT_FALSE(resumesBombGame(0, bombs, ""));
    EXPECT_FALSE(resumesBombGame(0, bombs, boardText(99)));
    EXPECT_FALSE(resumesBombGame(0, boardText(100, 0, 11), boardText(100)));
    // Ten ones and a 2 add up to the right 12, yet the save is refused, so a sum alone is not
    // enough of a check.
    EXPECT_FALSE(resumesBombGame(0, boardText(100, 2, 10), boardText(100)));
    EXPECT_FALSE(resumesBombGame(2, boardText(121, 0, 80), boardText(121)));
    for (const int level : {-1, 4}) {
        EXPECT_FALSE(resumesBombGame(level, bombs, boardText(100)));
        EXPECT_EQ(game->currentMode, 0);
    }
}

} // namespace
} // namespace kavrin
