#include "ballgame/screens/BallScreenFixture.h"
#include "ballgame/screens/GUISave.h"
#include "support/TurnWatch.h"

#include <optional>
#include <ostream>

namespace kavrin {
namespace {

/// What a kill leaves of one turn: its score, best, board, flag and the counters that go with them.
struct Stored {
    int playing = 0;
    int score = 0;
    int best = 0;
    std::string board;
    int level = 0;
    int sinceBrick = 0;
    int brickTarget = 0;

    bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stored& stored) {
    return out << "playing " << stored.playing << ", score " << stored.score << ", best " << stored.best << ", level "
               << stored.level << ", bricks " << stored.sinceBrick << "/" << stored.brickTarget << ", board "
               << stored.board;
}

/// How the turn is played.
enum class Turn {
    /// The moved ball makes a line, and the score passes the best.
    Moved,
    /// The moved ball makes none, but a next ball that grows does.
    Grown,
    /// The last free cell is filled, and the game ends.
    Fills,
    /// A save slot's game is played, and its first move makes a line.
    FromSlot,
    /// The level's time runs out while the line's move is under way.
    AtTimeOut,
};

struct TurnRow {
    const char* name;
    BallMode mode;
    Turn turn;
};

void PrintTo(const TurnRow& row, std::ostream* out) {
    *out << row.mode.name << " " << row.name;
}

class OneWrite : public BallScreenFixture, public testing::WithParamInterface<TurnRow> {
protected:
    OneWrite() : BallScreenFixture(GetParam().mode) {}

    Turn turn() const { return GetParam().turn; }

    std::vector<int> startBoard() const {
        switch (turn()) {
        case Turn::Moved:
            return almostALine(mode.lineLength + 1);
        case Turn::Grown:
            return sketchBoard({"a" + std::string(mode.lineLength - 1, '1'), "", "7"}, mode.side);
        case Turn::Fills:
            return almostFull();
        case Turn::FromSlot:
            return sketchBoard({"..2", "", "7"});
        case Turn::AtTimeOut:
            return almostALine(mode.lineLength);
        }
        return {};
    }
    BallMove theMove() const {
        switch (turn()) {
        case Turn::Grown:
            return {{0, 2}, {0, 4}};
        case Turn::Fills:
            return kLastMove;
        default:
            return kLineMove;
        }
    }

    void begin() {
        resume(startBoard(), turn() == Turn::AtTimeOut ? kLateScore : kStartScore, [this] {
            store(mode.best, kStartScore + 1);
            store(keys::numNoBrick, 0);
            store(keys::targetSpecial, 20);
            store(keys::saveTime, turn() == Turn::AtTimeOut ? 45.0f : 0.0f);
            store(keys::arrayScoreSave(kSlot), kSlotScore);
            store(keys::arrayDataSave(kSlot), joinInts(almostALine(6)));
        });
        if (turn() == Turn::AtTimeOut) {
            tap(theMove().from);
            player.waitUntil([] { return game->saveTime > 49.95f; });
        }
        // From here on the file holds what a kill before the turn leaves.
        flushSettingsToDisk();
        watch.emplace(std::vector<std::string>{mode.playing.name.text(), mode.score.name.text(), mode.best.name.text(),
                                               mode.data.name.text(), keys::currentLevel.name.text(),
                                               keys::numNoBrick.name.text(), keys::targetSpecial.name.text()});
        watch->begin();
        before = stored();
    }

    void playTheTurn() {
        if (turn() == Turn::FromSlot) {
            player.tapPicture("btnSave.png");
            ASSERT_TRUE(player.isOnTop<GUISave>());
            player.tapButton(static_cast<int>(GUISave::Button::Play) + kSlot);
            confirm();
            ASSERT_EQ(cells(), almostALine(6));
        }
        startMove(theMove());
        player.wait(turn() == Turn::Fills ? 3 : kRestTime);
    }

    Stored stored() const {
        return {load(mode.playing),       load(mode.score),       load(mode.best),          load(mode.data),
                load(keys::currentLevel), load(keys::numNoBrick), load(keys::targetSpecial)};
    }

    static constexpr int kStartScore = 10;
    static constexpr int kLateScore = 38;
    static constexpr int kSlot = 3;
    static constexpr int kSlotScore = 30;

    std::optional<TurnWatch> watch;
    Stored before;
};

// Each write is what a kill just after it leaves: every one from the turn's first input to its end must hold the whole
// turn before or the whole turn after, never the score or best of one beside the board of the other.
TEST_P(OneWrite, EveryWriteHoldsOneWholeTurn) {
    begin();
    playTheTurn();
    const Stored after = stored();
    EXPECT_FALSE(engine::settings().isHeld()) << "the turn's write is closed";
    ASSERT_NE(after.board, before.board);
    switch (turn()) {
    case Turn::Moved:
    case Turn::Grown:
    case Turn::FromSlot:
        ASSERT_GT(after.best, before.best);
        ASSERT_EQ(after.score, after.best);
        break;
    case Turn::Fills:
        ASSERT_EQ(after.level == -1 || !after.playing, true) << after;
        break;
    case Turn::AtTimeOut:
        ASSERT_EQ(after.level, -1);
        ASSERT_EQ(after.score, kLateScore);
        break;
    }

    watch->expectWholeTurn(GetParam().name);
}

std::vector<TurnRow> everyTurn() {
    std::vector<TurnRow> rows;
    for (const BallMode& mode : {kClassicMode, kTimedMode, kOldLookMode, kLargeMode, kLevelMode, kBlockMode})
        for (const auto& [name, turn] :
             {std::pair{"moved", Turn::Moved}, {"grown", Turn::Grown}, {"fills", Turn::Fills}})
            rows.push_back({name, mode, turn});
    rows.push_back({"slot", kClassicMode, Turn::FromSlot});
    rows.push_back({"slot", kOldLookMode, Turn::FromSlot});
    rows.push_back({"timeOut", kLevelMode, Turn::AtTimeOut});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, OneWrite, testing::ValuesIn(everyTurn()), [](const testing::TestParamInfo<TurnRow>& info) {
    return std::string(info.param.mode.name) + "_" + info.param.name;
});

} // namespace
} // namespace kavrin
