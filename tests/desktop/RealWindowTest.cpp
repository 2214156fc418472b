#include "arcade/bubble/BubbleBoardView.h"
#include "arcade/bubble/GUIBubble.h"
#include "ballgame/screens/GUILine.h"
#include "core/IntList.h"
#include "core/JsonValue.h"
#include "core/Keys.h"
#include "desktop/ChildProcess.h"
#include "desktop/VirtualScreen.h"
#include "engine/base/TypeName.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "menus/GUILanguage.h"
#include "menus/GUILobby.h"
#include "menus/GUIMinigames.h"
#include "menus/GUITop.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "support/BallMoves.h"
#include "support/BoardSketch.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/MenuRoutes.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kavrin {
namespace {

/// Where a new player clicks on the way to a classic game, as a headless launch lays it out.
struct FirstRoute {
    explicit FirstRoute(const PlayerOptions& options = {}) {
        Player player(options);
        const auto placeOf = [&](const char* picture) {
            return player.findPictures(picture).at(0)->getWorldPosition();
        };
        languageOk = placeOf("btnOk.png");
        goToLobby(player);
        normalMode = placeOf("btnNormal.png");
        player.tap(normalMode);
        play = placeOf("btnPlay.png");
        player.tap(play);
        grid = gui<GUILine>().getView().getGrid();
    }

    Vec2 languageOk;
    Vec2 normalMode;
    Vec2 play;
    BoardGrid grid;
};

/// Where a regular player clicks on the way to a mini-game, and the screen that the game shows.
struct MiniGameRoute {
    /// `prepare` stores the game in progress, and `boardPlaces` finds the places of the game's board to click.
    MiniGameRoute(MiniGame game, const std::function<void()>& prepare,
                  const std::function<std::vector<Vec2>()>& boardPlaces) {
        Player player({.prepare = [&] {
            store(keys::countPlayAllTime, 10);
            store(keys::showLanguage, true);
            prepare();
        }});
        player.waitForScreen<GUILobby>();
        comeToRest(player);
        miniGames = gui<GUILobby>().getButton(GUILobby::Button::MiniGames)->getImage().getWorldPosition();
        player.tapButton(GUILobby::Button::MiniGames);
        comeToRest(player);
        entry = gui<GUIMinigames>().getButton(game)->getImage().getWorldPosition();
        player.tapButton(game);
        comeToRest(player);
        const BaseGUI& shown = *GUIManager::getInstance().getLastGui();
        screen = nameOf(typeid(shown));
        board = boardPlaces();
    }

    /// Where nothing is on its way, every button and cell stands where it takes clicks.
    static void comeToRest(Player& player) {
        if (!player.waitUntil([] { return stage().isAtRest(); }))
            throw std::runtime_error("the screen does not come to rest");
    }

    Vec2 miniGames;
    Vec2 entry;
    std::string screen;
    std::vector<Vec2> board;
};

/// The real program on a virtual X display, driven by real mouse and key events.
class RealWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.start());
        display = screen.getVariable();
    }

    /// The game tells in debug lines when its top screen comes to rest and when it sets off again.
    void launch(ChildProcess::Command command) {
        command.insert(command.begin(),
                       {display, "ENGINE_DEBUG=1", programFolder() + "/kavrin", "--data-dir", data->getPath()});
        program.emplace(command);
        ASSERT_TRUE(eventually([&] { return !data->read("settings.json").empty(); }));
    }

    /// Runs xdotool commands on the game's window, which they call %1, once it is viewable.
    std::string drive(const std::string& commands) const {
        ChildProcess::Command command{display, "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kavrin$"};
        std::istringstream words(commands);
        command.insert(command.end(), std::istream_iterator<std::string>(words), {});
        ChildProcess tool(command);
        EXPECT_EQ(tool.wait(), 0) << commands << ": " << tool.getErrors();
        return tool.getOutput();
    }

    /// Clicks places of the scene, in a window of 480 by 800.
    void click(const std::vector<Vec2>& places) const {
        std::string commands;
        for (const Vec2 place : places)
            commands += fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1", place.x, 800 - place.y);
        drive(commands);
    }

    /// How far the game's debug lines have come; a wait that starts from here heeds only what is told later.
    std::size_t mark() const { return program->getErrors().size(); }

    /// Waits until the game tells, after the mark, that the screen is on top and at rest or on its way.
    bool tells(std::size_t since, const std::string& screen, bool atRest) const {
        const std::string line = screen + (atRest ? " is at rest\n" : " is moving\n");
        return eventually([&] {
            const std::string log = program->getErrors();
            for (std::size_t found = log.find(line, since); found != std::string::npos;
                 found = log.find(line, found + 1))
                if (found == 0 || log[found - 1] == '\n')
                    return true;
            return false;
        });
    }
    template <class Screen>
    bool comesToRest(std::size_t since) const {
        return tells(since, nameOf(typeid(Screen)), true);
    }

    /// Clicks, and waits for the screen that the clicks lead to to come to rest.
    void clickToRest(const std::vector<Vec2>& places, const std::string& screen) const {
        const std::size_t since = mark();
        click(places);
        ASSERT_TRUE(tells(since, screen, true)) << screen << "\n" << program->getErrors();
    }

    /// Launches a regular player's game on the keys given, a part of a JSON object, and clicks the way to a mini-game.
    void openMiniGame(const MiniGameRoute& route, std::string_view gameKeys) {
        data->write("settings.json", fmt::format(R"({{"countPlayAllTime": 10, "showLanguage": true, {}}})", gameKeys));
        ASSERT_NO_FATAL_FAILURE(launch({"--size", "480x800"}));
        // The first writes are done with, so that the next one comes from the game.
        ASSERT_TRUE(eventually([&] { return stored("desktopDeviceId").asString().has_value(); }));
        drive("windowfocus --sync %1");
        ASSERT_TRUE(comesToRest<GUILobby>(0)) << program->getErrors();
        ASSERT_NO_FATAL_FAILURE(clickToRest({route.miniGames}, nameOf(typeid(GUIMinigames))));
        ASSERT_NO_FATAL_FAILURE(clickToRest({route.entry}, route.screen));
    }

    JsonValue stored(std::string_view key) const { return JsonValue::parse(data->read("settings.json"))[key]; }

    VirtualScreen screen;
    std::string display;
    std::optional<TempFolder> data{std::in_place};
    std::optional<ChildProcess> program;
};

TEST_F(RealWindowTest, OpensAtThreeToFiveAndQuitsFromTheBackground) {
    ASSERT_NO_FATAL_FAILURE(launch({}));
    EXPECT_THAT(drive("getwindowgeometry %1"), testing::HasSubstr("540x900"));
    drive("windowunmap --sync %1");
    EXPECT_EQ(program->terminate(), 0) << program->getErrors();
}

TEST_F(RealWindowTest, TakesClicksBetweenTheBarsAndEscapeAfterAPause) {
    const Vec2 ok = FirstRoute().languageOk;
    ASSERT_NO_FATAL_FAILURE(launch({"--size", "480x800"}));
    ASSERT_TRUE(comesToRest<GUILanguage>(0));
    drive("windowunmap --sync %1 windowmap --sync %1 windowmove %1 0 0 windowsize --sync %1 1000 400");

    // The scene now shows at half its size, between two bars of 380 pixels.
    drive(fmt::format("windowfocus --sync %1 mousemove {:.0f} {:.0f} click 1", 380 + ok.x / 2, 400 - ok.y / 2));
    ASSERT_TRUE(eventually([&] { return stored("language").asInt() == 0; }));

    drive("key Escape");
    EXPECT_EQ(program->wait(), 0) << program->getErrors();
}

/// A bubble game in progress, three 2s in a column and a fourth that a move brings to them.
struct BubbleGame {
    static constexpr PointGame kFrom{4, 8};
    static constexpr PointGame kTo{0, 3};
    static constexpr auto kNext = "24800";

    BubbleGame() {
        for (const int row : {0, 1, 2})
            cells[BoardDataBubble::indexOf({0, row})] = 2;
        cells[BoardDataBubble::indexOf(kFrom)] = 2;
    }

    void store() const {
        kavrin::store(keys::isPlayingBubble, true);
        kavrin::store(keys::dataBubble, joinInts(cells));
        kavrin::store(keys::saveRandBubble, kNext);
        kavrin::store(keys::showHelpBubble, false);
    }

    /// The game after the move.
    BubbleRules moved() const {
        BubbleRules rules;
        const std::array<int, BoardDataBubble::kMostNext> next{2, 4, 8, 0, 0};
        rules.loadGame(cells, next, 0);
        rules.touch(kFrom);
        rules.touch(kTo);
        return rules;
    }

    BoardDataBubble::Cells cells{};
};

/// The places of that bubble game's move.
struct BubbleRoute : MiniGameRoute {
    BubbleRoute()
        : MiniGameRoute(
              MiniGame::Bubble, [] { BubbleGame().store(); },
              [] {
                  const BubbleBoardView& view = gui<GUIBubble>().getBoardView();
                  return std::vector{view.centreOf(BubbleGame::kFrom), view.centreOf(BubbleGame::kTo)};
              }) {}

    Vec2 from() const { return board.at(0); }
    Vec2 to() const { return board.at(1); }
};

/// The ways a run ends, or goes to the background, on a bubble game.
enum class Ending { Terminate, HangUp, LoseDisplay, Minimise };

std::ostream& operator<<(std::ostream& out, Ending ending) {
    constexpr std::array kNames{"Terminate", "HangUp", "LoseDisplay", "Minimise"};
    return out << kNames.at(static_cast<std::size_t>(ending));
}

/// That bubble game in the real program, and its move.
class BubbleWindowTest : public RealWindowTest {
protected:
    void openGame() {
        ASSERT_NO_FATAL_FAILURE(openMiniGame(route, fmt::format(R"("showHelpBubble": false, "isPlayingBubble": true,
            "saveRandBubble": "{}", "dataBubble": "{}")",
                                                                BubbleGame::kNext, joinInts(BubbleGame().cells))));
    }

    void move() const { click({route.from(), route.to()}); }

    bool storesTheMove() const { return stored("dataBubble").asString() == joinInts(moved.getBoard().getCells()); }

    void expectMoveStored() const {
        EXPECT_TRUE(storesTheMove()) << data->read("settings.json");
        EXPECT_EQ(stored("scoreBubble").asInt(), moved.getScore()) << program->getErrors();
    }

    const BubbleRoute route;
    const BubbleRules moved = BubbleGame().moved();
};

// The two presses and releases of the move come in one look at the events, as they would to a game that has fallen
// behind; each is a touch of its own.
TEST_F(BubbleWindowTest, ClicksFasterThanTheFramesAreEachTaken) {
    ASSERT_GT(moved.getScore(), 0);
    ASSERT_NO_FATAL_FAILURE(openGame());
    program->send(SIGSTOP);
    move();
    program->send(SIGCONT);
    ASSERT_TRUE(eventually([&] { return storesTheMove(); })) << data->read("settings.json");
    expectMoveStored();
    EXPECT_EQ(program->terminate(), 0) << program->getErrors();
}

/// A bubble move, and an end that comes before the game has shown it.
class BubbleEndTest : public BubbleWindowTest, public testing::WithParamInterface<Ending> {
protected:
    void end() {
        switch (GetParam()) {
        case Ending::Terminate:
            program->send(SIGTERM);
            break;
        case Ending::HangUp:
            program->send(SIGHUP);
            break;
        case Ending::LoseDisplay:
            screen.stop();
            break;
        case Ending::Minimise:
            drive("windowunmap --sync %1");
            break;
        }
    }

    /// The run ends as it should, and leaves the board and the score of the move.
    void expectEndWithTheMove() {
        ASSERT_GT(moved.getScore(), 0);
        if (GetParam() == Ending::Minimise) {
            ASSERT_TRUE(eventually([&] { return storesTheMove(); })) << data->read("settings.json");
            EXPECT_EQ(program->terminate(), 0) << program->getErrors();
        } else {
            // Xlib ends a program that has lost its display, as it always has.
            EXPECT_EQ(program->wait(), GetParam() == Ending::LoseDisplay ? 1 : 0) << program->getErrors();
        }
        expectMoveStored();
    }
};

TEST_P(BubbleEndTest, AnEndInTheMiddleOfTheMergeStoresTheMove) {
    ASSERT_NO_FATAL_FAILURE(openGame());
    const std::size_t since = mark();
    move();
    // The merge takes most of a second to show, and has set off once the screen moves.
    ASSERT_TRUE(tells(since, route.screen, false)) << program->getErrors();
    end();
    expectEndWithTheMove();
}

INSTANTIATE_TEST_SUITE_P(Endings, BubbleEndTest,
                         testing::Values(Ending::Terminate, Ending::HangUp, Ending::LoseDisplay, Ending::Minimise),
                         testing::PrintToStringParamName());

/// The clicks of the move and the end, found by the game in one look at its events.
class LastClicksTest : public BubbleEndTest {};

TEST_P(LastClicksTest, TheClicksThatComeWithTheEndMakeTheMove) {
    ASSERT_NO_FATAL_FAILURE(openGame());
    program->send(SIGSTOP);
    move();
    end();
    program->send(SIGCONT);
    expectEndWithTheMove();
}

INSTANTIATE_TEST_SUITE_P(Endings, LastClicksTest, testing::Values(Ending::Terminate, Ending::HangUp, Ending::Minimise),
                         testing::PrintToStringParamName());

/// When the kill comes after the click.
enum class Kill { AfterTheFirstWrite, After600ms, AfterTheTurn };

std::ostream& operator<<(std::ostream& out, Kill kill) {
    constexpr std::array kNames{"AfterTheFirstWrite", "After600ms", "AfterTheTurn"};
    return out << kNames.at(static_cast<std::size_t>(kill));
}

/// A drop game of score 5 with a 1 at the foot of the middle column, and a drop into that column, killed right after
/// the first write that follows it, some time into it, or once it has played out.
class DropKillTest : public RealWindowTest, public testing::WithParamInterface<Kill> {
protected:
    static constexpr int kColumn = 2;
    static constexpr int kScore = 5;

    static std::string startBoard() {
        std::vector<int> cells(DropRules::kCellCount);
        cells[DropRules::indexOf({kColumn, 0})] = 1;
        return joinInts(cells);
    }

    /// The file holds the game before the drop, or the whole turn of a drop of one of the numbers that may come.
    void expectOneWholeTurn() const {
        const std::string board = stored("dataMerge").asString().value_or("");
        const int score = stored("saveScoreMerge").asInt().value_or(-1);
        EXPECT_EQ(stored("highscoreMerge").asInt(), std::max(score, kScore));
        if (board == startBoard()) {
            EXPECT_EQ(score, kScore) << "the score of a drop beside the board from before it";
            return;
        }
        for (int number = 1; number <= DropRules().getMaxNumber(); ++number) {
            DropRules rules;
            rules.loadGame(startBoard());
            rules.land(rules.landingCell(kColumn).value(), number);
            const int points = rules.settleChain();
            if (rules.toText() == board) {
                EXPECT_EQ(score, kScore + points) << "a drop of " << number;
                return;
            }
        }
        ADD_FAILURE() << "no drop into column " << kColumn << " leaves " << board;
    }

    const MiniGameRoute route{MiniGame::Drop,
                              [] {
                                  store(keys::isTutorial, false);
                                  store(keys::saveScoreMerge, kScore);
                                  store(keys::highscoreMerge, kScore);
                                  store(keys::dataMerge, startBoard());
                              },
                              [] {
                                  const GroupCenter& board = gui<GUIMerge>().getBoard();
                                  return std::vector{board.toWorld(board.centreOf({kColumn, 3}))};
                              }};
};

TEST_P(DropKillTest, AKillLeavesTheTurnBeforeOrTheWholeTurn) {
    ASSERT_NO_FATAL_FAILURE(openMiniGame(route, fmt::format(R"("isTutorial": false, "saveScoreMerge": {0},
        "highscoreMerge": {0}, "dataMerge": "{1}")",
                                                            kScore, startBoard())));
    const std::string before = data->read("settings.json");
    const std::size_t since = mark();
    click(route.board);
    const auto written = [&] { return data->read("settings.json") != before; };
    switch (GetParam()) {
    case Kill::AfterTheFirstWrite:
        ASSERT_TRUE(eventually(written));
        break;
    case Kill::After600ms:
        ASSERT_TRUE(tells(since, route.screen, false)) << "the drop sets off";
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        break;
    case Kill::AfterTheTurn:
        ASSERT_TRUE(tells(since, route.screen, true)) << "the drop plays out";
        ASSERT_TRUE(eventually(written)) << "the drop is stored";
        break;
    }
    ASSERT_EQ(program->terminate(SIGKILL), 128 + SIGKILL) << program->getErrors();
    expectOneWholeTurn();
    if (GetParam() == Kill::AfterTheTurn) {
        EXPECT_NE(stored("dataMerge").asString(), startBoard()) << "the turn ends in the board of one drop";
    }
}

INSTANTIATE_TEST_SUITE_P(Instants, DropKillTest,
                         testing::Values(Kill::AfterTheFirstWrite, Kill::After600ms, Kill::AfterTheTurn),
                         testing::PrintToStringParamName());

/// Plays the classic game there, reading the board from the settings file.
class RealGameTest : public RealWindowTest {
protected:
    void launchAndFocus() {
        scores.clearRequests();
        ASSERT_NO_FATAL_FAILURE(launch({"--size", "480x800", "--server", scores.url()}));
        drive("windowfocus --sync %1");
    }

    void launchAsNewPlayer() {
        data.emplace();
        ASSERT_NO_FATAL_FAILURE(launchAndFocus());
        ASSERT_TRUE(comesToRest<GUILanguage>(0));
        click({route.languageOk});
        ASSERT_TRUE(eventually([&] { return stored("language").asInt() == 0; }));
    }

    /// Opens the classic game and waits until its balls have popped in and take clicks.
    void openGame() {
        ASSERT_TRUE(comesToRest<GUILobby>(0)) << program->getErrors();
        ASSERT_NO_FATAL_FAILURE(clickToRest({route.normalMode}, nameOf(typeid(GUITop))));
        ASSERT_NO_FATAL_FAILURE(clickToRest({route.play}, nameOf(typeid(GUILine))));
    }

    /// A game is stored from its first move on, so that one is found by clicking cell after cell.
    void makeFirstMove() const {
        const auto cells = route.grid.listCells();
        std::size_t next = 0;
        ASSERT_TRUE(eventually([&] {
            click({route.grid.centreOf(cells[next++ % cells.size()])});
            return !storedBoard().empty();
        }));
    }

    BoardData loadBoard() const {
        BoardData board;
        board.loadGame(parseIntsOrZero(storedBoard()));
        return board;
    }

    /// Clicks a sensible move on the stored board, if there is one.
    std::optional<BallMove> startTurn() const {
        const BoardData board = loadBoard();
        const auto move = findBallMove(board);
        if (!move)
            return std::nullopt;

        // The ball may be selected already, and a click would then drop it; so another one is selected first.
        const auto balls = board.findCells(isBallCode);
        const PointGame other = balls.front().cell == move->from ? balls.back().cell : balls.front().cell;
        const BoardGrid& grid = route.grid;
        click({grid.centreOf(other), grid.centreOf(move->from), grid.centreOf(move->to)});
        return move;
    }

    /// Moves, and gives the game a while to store the next board.
    std::optional<BallMove> playTurn() const {
        const std::string before = storedBoard();
        const auto move = startTurn();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        eventually([&] { return !move || storedBoard() != before || std::chrono::steady_clock::now() > deadline; });
        return move;
    }

    std::string storedBoard() const { return stored("dataNormal").asString().value_or(""); }
    int storedScore() const { return stored("score").asInt().value_or(0); }

    FirstRoute route;
    LoopbackServer scores;
};

TEST_F(RealGameTest, ANewPlayerGetsFromTheFirstStartToAScoredLine) {
    // The deal is random, and about one game in a hundred fills the board before this player scores.
    constexpr int kMostGames = 3;
    constexpr int kMostTurns = 40;
    int score = 0;
    for (int games = 0; games < kMostGames && score == 0; ++games) {
        ASSERT_NO_FATAL_FAILURE(launchAsNewPlayer());
        ASSERT_NO_FATAL_FAILURE(openGame());
        ASSERT_NO_FATAL_FAILURE(makeFirstMove());
        for (int turns = 0; turns < kMostTurns && score == 0 && playTurn(); ++turns)
            score = storedScore();
        EXPECT_EQ(program->terminate(), 0);
    }
    EXPECT_GT(score, 0);
    EXPECT_GE(stored("highscore").asInt(), score);
    EXPECT_THAT(program->getErrors(), testing::Not(testing::HasSubstr("Missing asset")));
}

class KillTest : public RealGameTest {
protected:
    /// With every mode unlocked, the lobby is the same at each launch.
    KillTest() {
        route = FirstRoute(regularPlayer());
        data->write("settings.json", R"({"countPlayAllTime": 10, "showLanguage": true})");
    }

    struct Save {
        std::string text;
        BoardData board;
        int score = 0;
    };

    Save readSave() const { return {storedBoard(), loadBoard(), storedScore()}; }

    /// The store holds that save still, or the whole of the turn that the move made of it.
    void expectSaveOrNext(const Save& before, BallMove move) const {
        const Save now = readSave();
        ASSERT_EQ(parseIntsOrZero(now.text).size(), route.grid.listCells().size()) << data->read("settings.json");
        if (now.text == before.text) {
            EXPECT_EQ(now.score, before.score);
            return;
        }
        const auto balls = before.board.findCells(isBallCode);
        const bool allBallsStay = std::ranges::all_of(balls, [&](const PlacedCode& ball) {
            return now.board.codeAt(ball.cell == move.from ? move.to : ball.cell) == ball.code;
        });
        EXPECT_EQ(now.score > before.score, !allBallsStay) << before.text << " became " << now.text;
    }

    /// Returns in the middle of the next save, or else after two seconds.
    void waitForWriting() const {
        const std::string halfWritten = data->pathOf("settings.json.tmp");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!std::filesystem::exists(halfWritten) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
};

TEST_F(KillTest, TheGameGoesOnFromTheLastSavedTurn) {
    constexpr int kKills = 4;
    std::random_device random;
    std::uniform_int_distribution millisecondsIntoTurn(0, 1000);
    ASSERT_NO_FATAL_FAILURE(launchAndFocus());
    ASSERT_NO_FATAL_FAILURE(openGame());
    ASSERT_NO_FATAL_FAILURE(makeFirstMove());

    for (int kill = 0; kill < kKills; ++kill) {
        const Save before = readSave();
        const BallMove move = startTurn().value();
        // Chance alone would hardly ever hit the millisecond that a save takes.
        if (kill % 2 == 0)
            waitForWriting();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsIntoTurn(random)));
        ASSERT_EQ(program->terminate(SIGKILL), 128 + SIGKILL) << program->getErrors();
        ASSERT_NO_FATAL_FAILURE(expectSaveOrNext(before, move));

        const Save survivor = readSave();
        ASSERT_NO_FATAL_FAILURE(launchAndFocus());
        ASSERT_NO_FATAL_FAILURE(openGame());
        BallMove resumed;
        ASSERT_TRUE(eventually([&] {
            resumed = playTurn().value();
            return storedBoard() != survivor.text;
        }));
        ASSERT_NO_FATAL_FAILURE(expectSaveOrNext(survivor, resumed));
    }
}

/// Escape pressed at once after a move: the turn is played out before the game is stored.
class LeaveInMidTurnTest : public RealGameTest {
protected:
    LeaveInMidTurnTest() {
        route = FirstRoute(regularPlayer());
        data->write("settings.json", fmt::format(R"({{"countPlayAllTime": 10, "showLanguage": true,
            "isPlayingNormal": true, "isPlaying": true, "dataNormal": "{}", "score": 10, "highscore": 11}})",
                                                 joinInts(kBefore)));
    }

    /// The 7 moves without a line, and the next ball that then grows completes five in a row.
    const std::vector<int> kBefore = sketchBoard({"a1111", "", "7"});
    static constexpr BallMove kMove{{0, 2}, {0, 4}};
};

TEST_F(LeaveInMidTurnTest, EscapeInATurnScoresTheLineThatItsGrowthMakes) {
    ASSERT_NO_FATAL_FAILURE(launchAndFocus());
    ASSERT_NO_FATAL_FAILURE(openGame());
    ASSERT_EQ(storedBoard(), joinInts(kBefore));

    const auto at = [&](PointGame cell) {
        const Vec2 place = route.grid.centreOf(cell);
        return fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1", place.x, 800 - place.y);
    };
    const auto topListRequests = [&] {
        return std::ranges::count_if(
            scores.getTargets(), [](const std::string& target) { return target.find("top=20") != std::string::npos; });
    };
    const auto shownPanels = topListRequests();
    // One run of the tool, so that the key comes within a frame or two of the move, well inside its 0.26 s.
    drive(at(kMove.from) + at(kMove.to) + " key Escape");
    ASSERT_TRUE(eventually([&] { return topListRequests() > shownPanels; })) << "Escape leads to the mode panel";

    ASSERT_TRUE(eventually([&] { return storedScore() == 15; })) << data->read("settings.json");
    EXPECT_EQ(stored("highscore").asInt(), 15);
    const BoardData board = loadBoard();
    for (int column = 0; column < 5; ++column)
        EXPECT_FALSE(isBallCode(board.codeAt({column, 0}))) << column;
    EXPECT_EQ(board.codeAt(kMove.to), 7);
    EXPECT_EQ(board.findCells(isBallCode).size(), 1);
    EXPECT_EQ(board.findCells(isNextBallCode).size(), 3) << "the next balls have come";
    EXPECT_EQ(program->terminate(), 0) << program->getErrors();
}

} // namespace
} // namespace kavrin
