#include "arcade/block/BlockEffects.h"
#include "arcade/bomb/BombField.h"
#include "arcade/bomb/GUIBomb.h"
#include "arcade/bubble/BubbleEffects.h"
#include "arcade/egg/EggEffects.h"
#include "ballgame/sprites/BallEffects.h"
#include "ballgame/sprites/ComboBanner.h"
#include "ballgame/sprites/PointsText.h"
#include "ballgame/sprites/SkinnedBoardView.h"
#include "core/GameClient.h"
#include "core/Hush.h"
#include "core/Keys.h"
#include "engine/scene/Stage.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/tiles/NumberTile.h"
#include "numbers/twenty/TwentyEffects.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "ui/LayerMgr.h"
#include "ui/effects/NewBestEffect.h"

#include <gmock/gmock.h>
#include <set>

namespace kavrin {
namespace {

/// One of a game's effect starters, called on the game's screen.
struct Starter {
    std::string name;
    std::function<void()> start;
    /// Where the starter would show its effect, which must gain no visible node; none for the whole scene.
    std::function<const Node&()> shownIn = {};
};

/// Every effect starter of a game, started under a hush: none shows anything or joins the scene, and nothing that
/// they hand back is freed while it is still in use.
struct Game {
    std::string tour;
    std::function<void()> prepare;
    std::vector<Starter> starters;
};

std::ostream& operator<<(std::ostream& out, const Game& row) {
    return out << row.tour;
}

template <class T>
T* findIn(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    for (const Ref<Node>& child : node.getChildren())
        if (T* found = findIn<T>(*child))
            return found;
    return nullptr;
}

/// The first node of that kind, depth first, on the screen on top.
template <class T>
T& find(Node& under = *GUIManager::getInstance().getLastGui()) {
    T* found = findIn<T>(under);
    if (!found)
        throw std::runtime_error(std::string("no ") + typeid(T).name() + " on the screen");
    return *found;
}

void collectVisible(const Node& node, std::set<const Node*>& found) {
    if (!node.isVisible())
        return;
    found.insert(&node);
    for (const Ref<Node>& child : node.getChildren())
        collectVisible(*child, found);
}

std::set<const Node*> visibleUnder(const Node& node) {
    std::set<const Node*> found;
    collectVisible(node, found);
    return found;
}

void collectSystems(const Node& node, std::set<const Node*>& found) {
    if (dynamic_cast<const ParticleSystem*>(&node))
        found.insert(&node);
    for (const Ref<Node>& child : node.getChildren())
        collectSystems(*child, found);
}

/// Shown or not.
std::set<const Node*> particleSystems() {
    std::set<const Node*> found;
    collectSystems(stage().getRoot(), found);
    return found;
}

std::vector<const Node*> added(const std::set<const Node*>& now, const std::set<const Node*>& before) {
    std::vector<const Node*> extra;
    std::ranges::set_difference(now, before, std::back_inserter(extra));
    return extra;
}

/// The number boards' own effects, which only their games call.
struct NumberBoardEffects : NumberBoard {
    static constexpr auto sparks = &NumberBoardEffects::playParticle;
    static constexpr auto points = &NumberBoardEffects::effectScore;
    static constexpr auto brick = &NumberBoardEffects::effectImage;
};

constexpr Vec2 kPlace{240, 400};

std::vector<Starter> numberBoardStarters(const std::function<NumberBoard&()>& board) {
    return {
        {"sparks rise from a tile", [board] { (board().*NumberBoardEffects::sparks)(kPlace, 9); }},
        {"the points float up", [board] { (board().*NumberBoardEffects::points)(40, kPlace); }},
        {"a brick jumps out of a tile", [board] { (board().*NumberBoardEffects::brick)(find<NumberTile>(board())); }},
    };
}

std::vector<Starter> operator+(std::vector<Starter> first, const std::vector<Starter>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<PlacedCode> kLine{{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 3}, {{3, 0}, 4}, {{4, 0}, 5}};

const Game kGames[]{
    {.tour = "classic",
     .prepare = [] {},
     .starters =
         {
             {"a ball bursts", [] { BallEffects::burstBall(1, kPlace); }},
             {"a ball bursts on a node of its own",
              [] { BallEffects::burstBall(2, kPlace, &find<SkinnedBoardView>()); }},
             {"a brick bursts", [] { BallEffects::burstBrick(kPlace); }},
             {"a line bursts",
              [] {
                  game->showAnimation2 = false;
                  find<SkinnedBoardView>().showParticle(kLine, kPlace);
              }},
             {"a line flies to the score",
              [] {
                  game->showAnimation2 = true;
                  find<SkinnedBoardView>().showParticle(kLine, kPlace);
              }},
             {"a long line is praised",
              [] {
                  game->showAnimation2 = true;
                  find<ComboBanner>().praise(8);
              }},
             {"a banner is announced", [] { find<ComboBanner>().announce("effect_1.png", kPlace); }},
             {"the points rise from the score", [] { find<PointsText>().riseFromScore(10, kPlace); }},
             {"the points rise from the line",
              [] { find<PointsText>().riseFromLine("+10", find<SkinnedBoardView>().getGrid(), kLine); }},
             {"a new best", [] { find<NewBestEffect>().play(); }},
         }},
    {.tour = "drop",
     .prepare = [] { store(keys::isTutorial, false); },
     .starters = numberBoardStarters([]() -> NumberBoard& { return find<GroupCenter>(); }) +
                 std::vector<Starter>{{"a new highest number", [] { gui<GUIMerge>().showNewNumber(12, kPlace, 1); }}}},
    {.tour = "pop",
     .prepare = [] {},
     .starters = numberBoardStarters([]() -> NumberBoard& { return find<BoardPop>(); }) +
                 std::vector<Starter>{{"a new highest number", [] { gui<GUIPop>().showNewNumber(12, kPlace, 1); }},
                                      {"a new best", [] { find<NewBestEffect>().play(); }}}},
    {.tour = "twenty",
     .prepare = [] { store(keys::firstTimeTwenty, false); },
     .starters =
         {
             // Its smoke is the game's own, and shows as ever.
             {"a merge's sparks", [] { find<TwentyEffects>().playParticle(kPlace, 5); },
              []() -> const Node& { return effectLayer(); }},
             {"a new best", [] { find<NewBestEffect>().play(); }},
         }},
    {.tour = "bubble",
     .prepare = [] { store(keys::showHelpBubble, false); },
     .starters =
         {
             {"the smoke of a move", [] { BubbleEffects::showSmoke(kPlace); }},
             {"the burst of a merge", [] { BubbleEffects::showParticle(kPlace, 4); }},
             {"both, one after the other",
              [] {
                  BubbleEffects::showSmoke(kPlace);
                  BubbleEffects::showParticle(kPlace, 4);
              }},
             {"a merge's number", [] { find<BubbleEffects>().showMerged(kPlace, 8); }},
             {"the praise of a large group", [] { find<BubbleEffects>().showExcellent(kPlace); }},
             {"the prize of a cash-in", [] { find<BubbleEffects>().showCashedIn(kPlace, 64); }},
         }},
    {.tour = "bomb",
     .prepare = [] { store(keys::showHelpBomb, false); },
     .starters =
         {
             // The cell that shows the bomb is the game's own.
             {"the hit of a bomb", [] { find<BombField>().explode(gui<GUIBomb>().getBoard().getCells().front()); },
              []() -> const Node& { return find<CompoundEffect>(find<BombField>()); }},
         }},
    {.tour = "block",
     .prepare = [] {},
     .starters =
         {
             // The block that shrinks away is the game's own.
             {"a cleared block's shards",
              [] {
                  find<BlockEffects>().showParticle(1, {0, 0});
              },
              []() -> const Node& { return effectLayer(); }},
             {"a praise", [] { find<BlockEffects>().showEffectLabel("480_800/brick/iconGreat.png"); }},
         }},
    {.tour = "egg",
     .prepare = [] {},
     .starters =
         {
             {"an egg's burst", [] { EggEffects::showParticle(kPlace, 1); }},
             {"a shower of eggs", [] { find<EggEffects>().effectImage(1); }},
         }},
};

class HushedEffects : public testing::TestWithParam<Game> {};

TEST_P(HushedEffects, ShowNothingAndTouchNoFreedMemory) {
    const Game& row = GetParam();
    Player player({.prepare = [&row] {
        regularPlayer().prepare();
        row.prepare();
    }});
    const Tour& tour = findTour(row.tour);
    tour.open(player);
    player.wait(1);
    ASSERT_EQ(GUIManager::getInstance().getLastGui(), &tour.screen());

    for (const Starter& starter : row.starters) {
        SCOPED_TRACE(starter.name);
        const Node& shownIn = starter.shownIn ? starter.shownIn() : stage().getRoot();
        const std::set<const Node*> visibleBefore = visibleUnder(shownIn);
        const std::set<const Node*> systemsBefore = particleSystems();
        const std::vector<Ref<Node>> layerBefore = effectLayer().getChildren();
        {
            const Hush hush;
            starter.start();
            EXPECT_THAT(added(visibleUnder(shownIn), visibleBefore), testing::IsEmpty());
        }
        // Frames in which what was freed too early would be drawn or stepped.
        player.step(30);
        EXPECT_THAT(added(visibleUnder(shownIn), visibleBefore), testing::IsEmpty());
        EXPECT_EQ(effectLayer().getChildren(), layerBefore);
        EXPECT_THAT(added(particleSystems(), systemsBefore), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, HushedEffects, testing::ValuesIn(kGames),
                         [](const auto& info) { return info.param.tour; });

} // namespace
} // namespace kavrin
