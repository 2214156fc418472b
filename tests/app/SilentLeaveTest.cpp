#include "ballgame/screens/BallScreenFixture.h"
#include "core/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/tiles/Celebration.h"
#include "numbers/twenty/GUIGameTwenty.h"
#include "support/StoredGame.h"
#include "support/Tour.h"
#include "support/TwentySketch.h"
#include "ui/LayerMgr.h"
#include "ui/Toast.h"
#include "ui/effects/LightBurst.h"
#include "ui/effects/NewBestEffect.h"
#include "ui/effects/StarShower.h"

#include <set>

namespace kavrin {
namespace {

using Values = SettingsStore::Values;

/// A turn left in its middle, in every game, by each way out: what the settle stores is the whole turn, as when it
/// plays out, and nothing of it is heard or seen.
struct Game {
    std::string name;
    std::string tour;
    std::function<void()> prepare;
    /// Starts a turn; none plays the tour's move.
    std::function<void(Player&)> move = {};
    /// The keys of the game, where the settle plays the whole turn out; none where the turn goes on behind the
    /// background, whose keys the unasked-leave test follows.
    std::vector<std::string> keys = {};
};

std::ostream& operator<<(std::ostream& out, const Game& row) {
    return out << row.name;
}

enum class Way { Back, Lobby, Quit, Background };

struct Exit {
    Way way;
    /// After the move.
    int frames;
};

constexpr Exit kExits[]{
    {Way::Back, 0},  {Way::Back, 1},  {Way::Back, 2},       {Way::Back, 5},       {Way::Back, 10},
    {Way::Back, 20}, {Way::Lobby, 0}, {Way::Lobby, 2},      {Way::Lobby, 10},     {Way::Quit, 0},
    {Way::Quit, 2},  {Way::Quit, 10}, {Way::Background, 0}, {Way::Background, 2}, {Way::Background, 10},
};
constexpr const char* kWayNames[]{"Back", "an unasked move to the lobby", "quitting", "the background"};

/// How long the turn of any game takes to play out and the view to come to rest.
constexpr int kTurnFrames = 180;

// Drop: a 1 eats a 1, and a 9 falls beside two 9s and merges them into 11, a new highest number.
void prepareDrop() {
    const std::vector<int> cells{0, 0, 3, 1, 0, 0, 0, 9, 9, 0, 0, 0, 0, 9, 0};
    store(keys::isTutorial, false);
    store(keys::saveScoreMerge, 5);
    store(keys::highscoreMerge, 5);
    std::vector<int> board(DropRules::kCellCount);
    std::copy(cells.begin(), cells.end(), board.begin());
    store(keys::dataMerge, joinInts(board));
}

void dropIntoTheLastColumn(Player& player) {
    const GroupCenter& board = gui<GUIMerge>().getBoard();
    player.tap(board.toWorld(board.centreOf({DropRules::kColumns - 1, 3})));
}

// Pop: three 9s make a 10, a new highest number and a new best.
void preparePop() {
    std::vector<int> cells(BoardDataPop::kCellCount);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            cells[BoardDataPop::indexOf({x, y})] = y == 0 && x < 3 ? 9 : 1 + (x + 2 * y) % 5;
    store(keys::dataPop, joinInts(cells));
    store(keys::saveScorePop, 10);
    store(keys::highscorePop, 10);
    store(keys::maxNum, 9);
    store(keys::numBomb, 1);
}

void popTheNines(Player& player) {
    const BoardPop& board = gui<GUIPop>().getBoard();
    player.tap(board.toWorld(board.centreOf({0, 0})));
}

// Twenty: a 5 dragged onto a 5, whose merge lets the 6 above fall onto its equal.
void prepareTwenty() {
    store(keys::firstTimeTwenty, false);
    sketchTwenty("55.66.8/1212128", 8, 1000).write();
}

void dragTheFive(Player& player) {
    const TwentyStack& stack = gui<GUIGameTwenty>().getRules().getStack();
    const auto cell = [&stack](int column) { return stack.centreOf({column, stack.getCurrentRow() - 1}); };
    player.drag(cell(0), cell(1));
}

// The line ball modes: a line one ball over the shortest, which passes the best.
Game ballGame(const BallMode& mode, std::string tour) {
    const auto prepare = [mode] {
        const std::vector<int> codes = sketchBoard({"." + std::string(mode.lineLength, '1'), "1....7"}, mode.side);
        store(mode.playing, true);
        store(mode.data, joinInts(codes));
        store(mode.score, 10);
        store(mode.best, 11);
        store(keys::currentLevel, 0);
        store(keys::numNoBrick, 0);
        store(keys::targetSpecial, 20);
        store(keys::saveTime, 0.0f);
    };
    const auto move = [](Player& player) {
        const auto& screen = dynamic_cast<const BallScreen&>(*GUIManager::getInstance().getLastGui());
        tapMove(player, screen, {{0, 1}, {0, 0}});
    };
    return {.name = mode.name,
            .tour = std::move(tour),
            .prepare = prepare,
            .move = move,
            .keys = {mode.playing.name.text(), mode.data.name.text(), mode.score.name.text(), mode.best.name.text()}};
}

const Game kGames[]{
    {.name = "drop",
     .tour = "drop",
     .prepare = prepareDrop,
     .move = dropIntoTheLastColumn,
     .keys = {"dataMerge", "saveScoreMerge", "highscoreMerge"}},
    {.name = "pop",
     .tour = "pop",
     .prepare = preparePop,
     .move = popTheNines,
     .keys = {"dataPop", "maxNum", "numBomb", "saveScorePop", "highscorePop"}},
    {.name = "twenty", .tour = "twenty", .prepare = prepareTwenty, .move = dragTheFive},
    {.name = "bubble", .tour = "bubble", .prepare = [] { store(keys::showHelpBubble, false); }},
    {.name = "bomb", .tour = "bomb", .prepare = [] { store(keys::showHelpBomb, false); }},
    {.name = "battle", .tour = "battle", .prepare = [] {}},
    ballGame(kClassicMode, "classic"),
    ballGame(kTimedMode, "timed"),
    ballGame(kOldLookMode, "oldlook"),
    ballGame(kLargeMode, "large"),
    ballGame(kLevelMode, "levels"),
    ballGame(kBlockMode, "bricks"),
};

bool isEffect(const Node& node) {
    return dynamic_cast<const Celebration*>(&node) || dynamic_cast<const NewBestEffect*>(&node) ||
           dynamic_cast<const LightBurst*>(&node) || dynamic_cast<const StarShower*>(&node) ||
           dynamic_cast<const ParticleSystem*>(&node) || dynamic_cast<const Toast*>(&node) ||
           dynamic_cast<const GUIDialog*>(&node) || dynamic_cast<const GUIResult*>(&node);
}

/// Every visible node of a celebration, effect, toast or dialog that is on view, and each of its visible parts.
void collectEffects(const Node& node, bool inEffect, std::set<const Node*>& found) {
    if (!node.isVisible())
        return;
    inEffect = inEffect || isEffect(node);
    if (inEffect)
        found.insert(&node);
    for (const Ref<Node>& child : node.getChildren())
        collectEffects(*child, inEffect, found);
}

std::set<const Node*> visibleEffects() {
    std::set<const Node*> found;
    collectEffects(stage().getRoot(), false, found);
    return found;
}

std::vector<const Node*> newEffects(const std::set<const Node*>& before) {
    std::vector<const Node*> added;
    for (const Node* node : visibleEffects())
        if (!before.contains(node))
            added.push_back(node);
    return added;
}

Values storedGame(const Player& player, const Game& row) {
    return storedKeys(player, row.keys);
}

/// One launch, opened on the game.
class GameRun {
public:
    explicit GameRun(const Game& row)
        : row(row), tour(findTour(row.tour)), player({.prepare = [&row] {
              regularPlayer().prepare();
              row.prepare();
          }}) {
        tour.open(player);
        player.wait(1);
        player.afterFrame = [this] {
            for (std::string& sound : std::exchange(player.sounds, {}))
                heard.emplace_back(frame, std::move(sound));
            ++frame;
        };
    }

    /// Until the game takes a move; the turn under way goes on.
    void makeMove() {
        if (row.move) {
            row.move(player);
        } else {
            const std::string before = tour.describe();
            for (int attempt = 0; attempt < 40 && tour.describe() == before; ++attempt) {
                if (GUIManager::getInstance().getLastGui() == &tour.screen())
                    tour.makeMove(player);
                else
                    tour.play(player);
                player.step();
            }
            ASSERT_NE(tour.describe(), before) << "no move";
        }
        heard.clear();
        frame = 0;
    }

    /// The sounds from that frame after the move on.
    std::vector<std::string> soundsFrom(int first) const {
        std::vector<std::string> sounds;
        for (const auto& [at, sound] : heard)
            if (at >= first)
                sounds.push_back(sound);
        return sounds;
    }

    const Game& row;
    const Tour& tour;
    Player player;
    std::vector<std::pair<int, std::string>> heard;
    int frame = 0;
};

class SilentLeave : public testing::TestWithParam<Game> {};

TEST_P(SilentLeave, StoresTheTurnAndNeitherSoundsNorShowsIt) {
    const Game& row = GetParam();
    Values played;
    std::vector<std::pair<int, std::string>> natural;
    {
        GameRun run(row);
        ASSERT_NO_FATAL_FAILURE(run.makeMove());
        run.player.step(kTurnFrames);
        played = storedGame(run.player, row);
        natural = run.heard;
        if (!row.keys.empty()) {
            ASSERT_FALSE(natural.empty()) << "a turn that plays out is heard";
        }
    }

    for (const Exit exit : kExits) {
        SCOPED_TRACE(testing::Message() << kWayNames[static_cast<int>(exit.way)] << " " << exit.frames
                                        << " frames after the move");
        GameRun run(row);
        ASSERT_NO_FATAL_FAILURE(run.makeMove());
        run.player.step(exit.frames);
        const int leftAt = run.frame;
        const std::set<const Node*> before = visibleEffects();
        // An effect that the turn has begun by itself before the leave goes on as it would have.
        const bool underWay = std::ranges::any_of(natural, [&](const auto& entry) { return entry.first > leftAt; });
        // Back's key comes in a frame of its own, whose step of the turn may sound as it would have anyway.
        std::multiset<std::string> allowed;
        for (const auto& [at, sound] : natural)
            if (exit.way == Way::Back && at == leftAt)
                allowed.insert(sound);

        switch (exit.way) {
        case Way::Back:
            run.player.pressBack();
            // The battle asks first; its question is the player's.
            if (run.player.isOnTop<GUIDialog>()) {
                allowed.insert("ButtonClick");
                run.player.tapButton(GUIDialog::Button::Ok);
                run.player.step();
            }
            EXPECT_FALSE(run.tour.screen().isShown());
            break;
        case Way::Lobby:
            Navigation::showLobby();
            break;
        case Way::Quit:
            run.player.restart();
            break;
        case Way::Background:
            run.player.enterBackground();
            break;
        }
        const auto expectSilentAndUnseen = [&](const char* when) {
            SCOPED_TRACE(when);
            std::vector<std::string> sounds = run.soundsFrom(leftAt);
            sounds.insert(sounds.end(), run.player.sounds.begin(), run.player.sounds.end());
            std::multiset<std::string> extra(sounds.begin(), sounds.end());
            for (const std::string& sound : allowed)
                if (const auto found = extra.find(sound); found != extra.end())
                    extra.erase(found);
            EXPECT_THAT(extra, testing::IsEmpty());
            if (exit.way != Way::Quit && underWay) {
                EXPECT_THAT(newEffects(before), testing::IsEmpty());
            }
        };
        if (exit.way == Way::Back || exit.way == Way::Lobby) {
            // Nor do the sparks that the turn threw before the leave stay over the next screen.
            EXPECT_THAT(effectLayer().getChildren(), testing::IsEmpty());
            run.player.step(kTurnFrames);
        }
        expectSilentAndUnseen("as the game is left");

        if (!row.keys.empty()) {
            EXPECT_EQ(storedGame(run.player, row), played);
        }

        // Back from the background, nothing that the settle began comes after it. A turn that goes on behind the
        // background sounds as it would have.
        if (exit.way == Way::Background && !row.keys.empty()) {
            run.player.enterForeground();
            run.player.step(kTurnFrames);
            expectSilentAndUnseen("back from the background");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SilentLeave, testing::ValuesIn(kGames),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kavrin
