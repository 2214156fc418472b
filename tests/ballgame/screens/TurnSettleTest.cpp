#include "ballgame/screens/BallScreenFixture.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"
#include "ballgame/screens/GUISave.h"
#include "core/Navigation.h"
#include "engine/storage/SettingsStore.h"
#include "menus/GUILobby.h"
#include "menus/GUITop.h"

#include <algorithm>

namespace kavrin {

void PrintTo(const BallMode& mode, std::ostream* out);

namespace {

/// The ways off a turn under way: the player's Back, the program's end, a move to the lobby that nobody asked for, and
/// the background, from which the game comes back.
enum class Cut { Back, Quit, Lobby, Background };

struct TurnCase {
    const char* name;
    /// A turn whose line is the moved ball's, or else that of a grown one.
    bool grownLine;
};

void PrintTo(const TurnCase& turn, std::ostream* out) {
    *out << turn.name;
}

void PrintTo(Cut cut, std::ostream* out) {
    *out << static_cast<int>(cut);
}

class TurnCutShort : public BallScreenFixture, public testing::WithParamInterface<std::tuple<BallMode, TurnCase, Cut>> {
protected:
    TurnCutShort() : BallScreenFixture(std::get<0>(GetParam())) {}

    const TurnCase& turnCase() const { return std::get<1>(GetParam()); }
    Cut cut() const { return std::get<2>(GetParam()); }

    /// A line move scores a line one ball longer than the shortest; the other move makes no line, but the next ball
    /// that then grows completes one.
    std::vector<int> startBoard() const {
        if (!turnCase().grownLine)
            return almostALine(mode.lineLength + 1);
        return sketchBoard({"a" + std::string(mode.lineLength - 1, '1'), "", "7"}, mode.side);
    }
    BallMove theMove() const { return turnCase().grownLine ? BallMove{{0, 2}, {0, 4}} : kLineMove; }

    void begin() {
        resume(startBoard(), kStartScore, [this] {
            store(mode.best, kStartScore + 1);
            // No brick falls in this turn, and the level's clock starts anew.
            store(keys::numNoBrick, 0);
            store(keys::targetSpecial, 20);
            store(keys::saveTime, 0.0f);
        });
        player.sounds.clear();
        startMove(theMove());
    }

    /// What a turn that plays out leaves.
    struct Outcome {
        int score;
        int balls;
        int nextBalls;
        int bricks;
        bool lineLeft;

        bool operator==(const Outcome&) const = default;
    };
    Outcome outcome() const {
        const std::vector<int>& codes = cells();
        bool lineLeft = false;
        for (int column = 0; column < mode.lineLength; ++column)
            lineLeft |= isBallCode(codes[column]) || isNextBallCode(codes[column]);
        return {screen->getScore(), count(isBallCode), count(isNextBallCode), count(isBrickCode), lineLeft};
    }

    void cutShort() {
        switch (cut()) {
        case Cut::Back:
            player.pressBack();
            ASSERT_TRUE(player.isOnTop<GUITop>());
            break;
        case Cut::Quit:
            player.restart();
            break;
        case Cut::Lobby:
            Navigation::showLobby();
            ASSERT_TRUE(player.isOnTop<GUILobby>());
            break;
        case Cut::Background:
            player.enterBackground();
            break;
        }
    }

    /// Back on the game: the screen itself in the background, or else opened anew.
    void comeBack() {
        if (cut() == Cut::Background) {
            player.enterForeground();
            return;
        }
        open();
    }

    bool hasUndo() const { return mode.entry != LobbyMode::Block; }

    /// The sounds of a line and of a best passed.
    int countTurnSounds() const {
        return static_cast<int>(std::ranges::count_if(player.sounds, [](const std::string& sound) {
            return sound.starts_with("quarnel_sfx_scorebin_") || sound == "Win";
        }));
    }

    static constexpr int kStartScore = 10;
};

// The turn as it plays out untouched sets the outcome; then a cut on each of its frames must leave the same, stored,
// and an undo that brings back what it would have.
TEST_P(TurnCutShort, SettlesTheTurnAsIfItHadPlayedOut) {
    begin();
    int turnFrames = 0;
    while (screen->getState() == GameState::Moving) {
        player.step();
        ++turnFrames;
    }
    ASSERT_GT(turnFrames, turnCase().grownLine ? 12 : 3);
    player.wait(kRestTime);
    const Outcome played = outcome();
    ASSERT_FALSE(played.lineLeft);
    ASSERT_GT(played.score, kStartScore);
    EXPECT_EQ(countTurnSounds(), 2) << "the line's and the new best's";

    for (int frames = 0; frames <= turnFrames; ++frames) {
        SCOPED_TRACE(frames);
        begin();
        player.step(frames);
        player.sounds.clear();
        cutShort();
        // Back's key comes in a frame of its own, which may play the turn's last step first.
        if (frames + (cut() == Cut::Back ? 1 : 0) < turnFrames) {
            EXPECT_EQ(countTurnSounds(), 0) << "a turn played out as the screen is left is silent";
        }
        if (cut() != Cut::Background) {
            EXPECT_EQ(load(mode.score), played.score);
            EXPECT_FALSE(load(mode.data).empty());
        }
        EXPECT_EQ(load(mode.best), played.score);

        comeBack();
        EXPECT_EQ(screen->getState(), GameState::Idle);
        EXPECT_EQ(outcome(), played);
        EXPECT_EQ(load(mode.data), joinInts(cells()));
        player.wait(kRestTime);
        expectBoardAtRest();
        if (!hasUndo())
            continue;

        // A game that comes back from the background has its undo; one that is opened anew has none, as after any
        // resume.
        player.tapButton(BallScreen::SharedButton::Undo);
        if (cut() == Cut::Background) {
            EXPECT_EQ(cells(), startBoard());
            EXPECT_EQ(screen->getScore(), kStartScore);
        } else {
            EXPECT_EQ(outcome(), played);
        }
    }
}

std::string caseName(const testing::TestParamInfo<TurnCutShort::ParamType>& info) {
    constexpr const char* kCuts[] = {"Back", "Quit", "Lobby", "Background"};
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
           kCuts[static_cast<int>(std::get<2>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, TurnCutShort,
                         testing::Combine(testing::Values(kClassicMode, kTimedMode, kOldLookMode, kLargeMode,
                                                          kLevelMode, kBlockMode),
                                          testing::Values(TurnCase{"moved", false}, TurnCase{"grown", true}),
                                          testing::Values(Cut::Back, Cut::Quit, Cut::Lobby, Cut::Background)),
                         caseName);

/// A line of one ball over the shortest, begun from a score of 10 and a best of 11.
class MidLine : public BallScreenFixture, public testing::WithParamInterface<BallMode> {
protected:
    MidLine() : BallScreenFixture(GetParam()) {}

    void beginLine() {
        resume(almostALine(mode.lineLength + 1), 10, [this] { store(mode.best, 11); });
        startMove(kLineMove);
        ASSERT_EQ(screen->getState(), GameState::Moving);
    }
    int scored() const { return 10 + (mode.entry == LobbyMode::Level ? 5 : 12); }
    std::vector<int> afterLine() const {
        std::vector<int> codes = almostALine(mode.lineLength + 1);
        for (int& code : codes)
            if (code == 1)
                code = kFreedCode;
        codes[0] = kFreedCode; // the target
        return codes;
    }
};

using NewGameInMidTurn = MidLine;

TEST_P(NewGameInMidTurn, ScoresTheTurnFirst) {
    beginLine();
    player.tapPicture("btnNewGame.png");
    player.tapButton(GUIDialog::Button::Ok);
    EXPECT_EQ(load(mode.best), scored());
    player.wait(kRestTime);
    EXPECT_EQ(screen->getScore(), 0);
    EXPECT_FALSE(player.isOnTop<GUIResult>());
    EXPECT_FALSE(engine::settings().isHeld());
}

INSTANTIATE_TEST_SUITE_P(, NewGameInMidTurn,
                         testing::Values(kClassicMode, kTimedMode, kOldLookMode, kLargeMode, kLevelMode, kBlockMode),
                         testing::PrintToStringParamName());

using SlotsInMidTurn = MidLine;

TEST_P(SlotsInMidTurn, OfferTheSettledGame) {
    beginLine();
    player.tapPicture("btnSave.png");
    ASSERT_TRUE(player.isOnTop<GUISave>());
    EXPECT_EQ(cells(), afterLine());
    EXPECT_EQ(load(mode.data), joinInts(afterLine()));
    player.tapButton(static_cast<int>(GUISave::Button::Save));
    EXPECT_EQ(game->slotScores[0], scored());
    EXPECT_EQ(std::vector<int>(game->slotBoards[0].begin(), game->slotBoards[0].end()), afterLine());
}

TEST_P(SlotsInMidTurn, KeepTheGameBelowThemThroughAnUnaskedMoveOrTheEnd) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit);
        beginLine();
        player.tapPicture("btnSave.png");
        ASSERT_TRUE(player.isOnTop<GUISave>());
        if (quit)
            player.restart();
        else
            Navigation::showLobby();
        EXPECT_TRUE(load(mode.playing));
        EXPECT_EQ(load(mode.data), joinInts(afterLine()));
        EXPECT_EQ(load(mode.score), scored());
        open();
        EXPECT_EQ(cells(), afterLine());
    }
}

INSTANTIATE_TEST_SUITE_P(, SlotsInMidTurn, testing::Values(kClassicMode, kOldLookMode),
                         testing::PrintToStringParamName());

class OldLookCut : public BallScreenFixture {
protected:
    OldLookCut() : BallScreenFixture(kOldLookMode) {}
};

TEST_F(OldLookCut, TheClassicLookTakesTheGameWithItsTurnPlayedOut) {
    resume(almostALine(6), 10, [] { store(keys::typeBallNew, GameClient::kOldLookSkin); });
    startMove(kLineMove);
    player.tapButton(GUILoading::Button::Look);
    ASSERT_TRUE(player.isOnTop<GUILine>());
    EXPECT_EQ(gui<GUILine>().getBoard().getCells(), sketchBoard({"------", "-....7"}));
    EXPECT_EQ(gui<GUILine>().getScore(), 22);
}

} // namespace
} // namespace kavrin
