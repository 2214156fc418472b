/*
 * Starts the visual effects of each game while a Hush object lives, and checks that the scene
 * gains nothing visible and that chosen nodes hold still. The table kGames gives each game a tour
 * that opens its screen, settings to store first and a list of starters. One parameterized test
 * opens the screen once and runs the list in order on it, so what a starter leaves behind belongs
 * to the next one's snapshot. The hush ends before the thirty frames that follow each start, so an
 * effect that was merely put off would show up in them.
 */
#include "arcade/block/BlockBoardView.h"
#include "arcade/block/BlockEffects.h"
#include "arcade/bomb/BombField.h"
#include "arcade/bomb/GUIBomb.h"
#include "arcade/bubble/BubbleBoardView.h"
#include "arcade/bubble/BubbleEffects.h"
#include "arcade/bubble/BubbleSketch.h"
#include "arcade/bubble/GUIBubble.h"
#include "arcade/egg/EggEffects.h"
#include "ballgame/battle/BoardOnline.h"
#include "ballgame/battle/ClockCountDown.h"
#include "ballgame/battle/GUILineBattle.h"
#include "ballgame/battle/ProgressScore.h"
#include "ballgame/sprites/BallEffects.h"
#include "ballgame/sprites/ComboBanner.h"
#include "ballgame/sprites/PointsText.h"
#include "ballgame/sprites/SkinnedBoardView.h"
#include "core/GameClient.h"
#include "core/Hush.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "engine/scene/Stage.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/tiles/NumberTile.h"
#include "numbers/tiles/ObjectNumber.h"
#include "numbers/twenty/GUIGameTwenty.h"
#include "numbers/twenty/TwentyEffects.h"
#include "numbers/twenty/TwentyPanel.h"
#include "skeleton/ArmatureNode.h"
#include "skeleton/SceneArmature.h"
#include "support/BoardSketch.h"
#include "support/BombMoves.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "support/TwentySketch.h"
#include "ui/LayerMgr.h"
#include "ui/effects/NewBestEffect.h"

#include <gmock/gmock.h>
#include <set>

namespace kavrin {
namespace {

/// One of a game's effect starters, called on the game's screen, or a move of the game that reaches one.
struct Starter {
    // Goes into the trace of a failure, which is the one way to tell which starter of the list it
    // came from.
    std::string name;
    // Runs while the hush lives, so whatever is to be hushed must begin before this returns; a
    // starter that waits for its effect does the waiting in here.
    std::function<void(Player&)> start;
    /// Where the starter would show its effect, which must gain no visible node; none for the whole scene.
    std::function<const Node&()> shownIn = {};
    /// Nodes that must hold still from the start on, in every frame: neither move nor turn.
    std::function<std::vector<const Node*>()> still = {};
    /// What the game must still have done once the frames have passed: a hushed effect leaves the turn as it is.
    std::function<void(Player&)> after = {};
};

/// Every effect starter of a game, started under a hush: none shows anything or joins the scene, and nothing that
/// they hand back is freed while it is still in use.
struct Game {
    // Used twice: to look up the tour that opens the screen, and as the last part of the test's
    // name.
    std::string tour;
    // Runs after the regular player's own preparation, so a value stored here replaces the one
    // stored there under the same key.
    std::function<void()> prepare;
    // Run from first to last on one screen, without a restart in between.
    std::vector<Starter> starters;
};

// GoogleTest prints a parameter with this operator; without it a failure would list the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const Game& row) {
    return out << row.tour;
}

// Tests the node itself before its children and returns the first match, or null when the subtree
// holds none. With `shown`, a hidden node ends the search of its whole branch.
template <class T>
T* findIn(Node& node, bool shown) {
    // Comes before the type test, so that a hidden node of the wanted type does not count as
    // found, nor does a visible flag on a child of a hidden parent.
    if (shown && !node.isVisible())
        return nullptr;
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    for (const Ref<Node>& child : node.getChildren())
        if (T* found = findIn<T>(*child, shown))
            return found;
    return nullptr;
}

/// The first node of that kind, depth first, on the screen on top; with `shown`, the first that is seen.
template <class T>
T& find(Node& under = *GUIManager::getInstance().getLastGui(), bool shown = false) {
    // The default for `under` is evaluated at each call, so it is the screen on top at that moment
    // and not the one at program start.
    T* found = findIn<T>(under, shown);
    // Throwing lets callers use the result without a check: GoogleTest reports the exception as a
    // failure of the running test, where a null pointer would end the whole program.
    if (!found)
        throw std::runtime_error(std::string("no ") + typeid(T).name() + " on the screen");
    return *found;
}

/// Depth first, and below a hidden node too only with `hiddenToo`.
void collect(const Node& node, bool hiddenToo, const std::function<bool(const Node&)>& wanted,
             std::vector<const Node*>& found) {
    if (!hiddenToo && !node.isVisible())
        return;
    // A node that is not wanted does not stop the descent: its children are looked at all the
    // same.
    if (wanted(node))
        found.push_back(&node);
    for (const Ref<Node>& child : node.getChildren())
        collect(*child, hiddenToo, wanted, found);
}

// The node itself is part of the result if it qualifies. Parents come before their children, and
// the default predicate accepts each node that the walk reaches.
std::vector<const Node*> nodesUnder(
    const Node& node, bool hiddenToo,
    const std::function<bool(const Node&)>& wanted = [](const Node&) { return true; }) {
    std::vector<const Node*> found;
    collect(node, hiddenToo, wanted, found);
    return found;
}

// A set rather than a list, because added() needs both of its inputs sorted in the same way.
std::set<const Node*> visibleUnder(const Node& node) {
    const std::vector<const Node*> found = nodesUnder(node, false);
    return {found.begin(), found.end()};
}

/// Shown or not.
std::set<const Node*> particleSystems() {
    // Walks from the root of the stage, not from the screen on top, so a system that was attached
    // elsewhere in the scene is found too.
    const std::vector<const Node*> found = nodesUnder(stage().getRoot(), true, [](const Node& node) {
        return dynamic_cast<const ParticleSystem*>(&node) != nullptr;
    });
    return {found.begin(), found.end()};
}

/// Where the nodes are, and how far each is turned.
std::vector<std::pair<Vec2, float>> posesOf(const std::vector<const Node*>& nodes) {
    // The result has the order of the input, so two calls with the same list can be compared
    // element by element. World positions are taken so that a jolt given to a parent shows in its
    // children as well. An empty list gives an empty result.
    std::vector<std::pair<Vec2, float>> poses(nodes.size());
    std::ranges::transform(nodes, poses.begin(),
                           [](const Node* node) { return std::pair(node->getWorldPosition(), node->getRotation()); });
    return poses;
}

/// The skeletal effect of that name among the children of the node, by default the screen's own.
const ArmatureNode& effectNamed(std::string_view name, const Node& under = *GUIManager::getInstance().getLastGui()) {
    // Looks at direct children only, so the caller has to pass the very node that holds the
    // effect: the pop board for its own, the screen for those of the battle. An effect without an
    // armature is passed over before its name is asked for.
    for (const Ref<Node>& child : under.getChildren())
        if (const auto* effect = dynamic_cast<const ArmatureNode*>(child.get());
            effect && effect->getArmature() && effect->getArmature()->getName() == name)
            return *effect;
    throw std::runtime_error("no effect " + std::string(name) + " on the screen");
}

// One-sided on purpose of the comparison: with {a, b, c} now and {b, d} before, it returns a and
// c, and says nothing of d, which has gone. set_difference needs sorted ranges, which std::set
// provides.
std::vector<const Node*> added(const std::set<const Node*>& now, const std::set<const Node*>& before) {
    std::vector<const Node*> extra;
    std::ranges::set_difference(now, before, std::back_inserter(extra));
    return extra;
}

/// The number boards' own effects, which only their games call.
struct NumberBoardEffects : NumberBoard {
    // The members are named through the derived class, as the language demands for protected
    // members. The pointers still belong to the base, so they can be applied to a plain
    // NumberBoard, and no NumberBoardEffects object has to exist.
    static constexpr auto sparks = &NumberBoardEffects::playParticle;
    static constexpr auto points = &NumberBoardEffects::effectScore;
    static constexpr auto brick = &NumberBoardEffects::effectImage;
};

// One fixed point for the starters that need some place but do not depend on which.
constexpr Vec2 kPlace{240, 400};

// Takes a function instead of a reference because the table is built before any screen exists.
// Each starter keeps a copy of the function and asks for the board when it runs.
std::vector<Starter> numberBoardStarters(const std::function<NumberBoard&()>& board) {
    return {
        {"sparks rise from a tile", [board](Player&) { (board().*NumberBoardEffects::sparks)(kPlace, 9); }},
        {"the points float up", [board](Player&) { (board().*NumberBoardEffects::points)(40, kPlace); }},
        {"a brick jumps out of a tile",
         [board](Player&) { (board().*NumberBoardEffects::brick)(find<NumberTile>(board())); }},
    };
}

// Lets a table entry put the shared number board starters in front of the game's own within one
// initializer; the order of both lists is kept.
std::vector<Starter> operator+(std::vector<Starter> first, const std::vector<Starter>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A twenty tile's centre, counting rows from the floor.
Vec2 twentyCell(int column, int height) {
    // Rows grow downwards in the stack, so the height is subtracted: height 0 gives the current
    // row itself, height 1 the row above it. The twenty screen has to be open, as the stack is
    // taken from its rules.
    const TwentyStack& stack = gui<GUIGameTwenty>().getRules().getStack();
    return stack.centreOf({column, stack.getCurrentRow() - height});
}

// Looked up at each call, so that the lambdas of the table need not hold on to a screen.
GUILineBattle& battle() {
    return gui<GUILineBattle>();
}

// Five neighbouring cells, the first coordinate running from 0 to 4, with a different code from 1
// to 5 in each.
const std::vector<PlacedCode> kLine{{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 3}, {{3, 0}, 4}, {{4, 0}, 5}};

// Filled during static initialization, when there is no player and no screen. Whatever touches the
// scene therefore has to sit inside a lambda; a find() written directly into an entry would run
// far too early.
const Game kGames[]{
    {.tour = "classic",
     .prepare = [] {},
     .starters =
         {
             {"a ball bursts", [](Player&) { BallEffects::burstBall(1, kPlace); }},
             {"a ball bursts on a node of its own",
              [](Player&) { BallEffects::burstBall(2, kPlace, &find<SkinnedBoardView>()); }},
             {"a brick bursts", [](Player&) { BallEffects::burstBrick(kPlace); }},
             {"a line bursts",
              [](Player&) {
                  // This starter and the next make the same call and differ in this flag alone, so
                  // each sets it for itself and neither depends on the order of the list.
                  game->showAnimation2 = false;
                  find<SkinnedBoardView>().showParticle(kLine, kPlace);
              }},
             {"a line flies to the score",
              [](Player&) {
                  game->showAnimation2 = true;
                  find<SkinnedBoardView>().showParticle(kLine, kPlace);
              }},
             {"a long line is praised",
              [](Player&) {
                  // Set again here, so that the starter does not rely on the one before it.
                  game->showAnimation2 = true;
                  find<ComboBanner>().praise(8);
              }},
             {"a banner is announced", [](Player&) { find<ComboBanner>().announce("effect_1.png", kPlace); }},
             {"the points rise from the score", [](Player&) { find<PointsText>().riseFromScore(10, kPlace); }},
             {"the points rise from the line",
              [](Player&) { find<PointsText>().riseFromLine("+10", find<SkinnedBoardView>().getGrid(), kLine); }},
             {"a new best", [](Player&) { find<NewBestEffect>().play(); }},
         }},
    {.tour = "drop",
     .prepare = [] { store(keys::isTutorial, false); },
     .starters =
         numberBoardStarters([]() -> NumberBoard& { return find<GroupCenter>(); }) +
         std::vector<Starter>{{"a new highest number", [](Player&) { gui<GUIMerge>().showNewNumber(12, kPlace, 1); }},
                              {"a merge lights up its tile",
                               [](Player&) { find<ObjectNumber>(find<GroupCenter>(), true).playEffect(); }}}},
    {.tour = "pop",
     .prepare = [] { store(keys::numBomb, 1); },
     .starters =
         numberBoardStarters([]() -> NumberBoard& { return find<BoardPop>(); }) +
         std::vector<Starter>{{"a new highest number", [](Player&) { gui<GUIPop>().showNewNumber(12, kPlace, 1); }},
                              {"a new best", [](Player&) { find<NewBestEffect>().play(); }},
                              {"a bomb jolts the board",
                               [](Player& player) {
                                   // Two steps make the jolt: the button first, then the cell on
                                   // which the bomb is to go off.
                                   player.tapButton(GUIPop::kBombButton);
                                   const BoardPop& board = find<BoardPop>();
                                   // centreOf() answers in the board's own coordinates, while a
                                   // tap is given in those of the world, hence the conversion.
                                   player.tap(board.toWorld(board.centreOf({0, 0})));
                               },
                               []() -> const Node& { return effectNamed("no_top", find<BoardPop>()); },
                               [] { return std::vector<const Node*>{&find<BoardPop>()}; }}}},
    {.tour = "twenty",
     .prepare =
         [] {
             store(keys::firstTimeTwenty, false);
             // The stored board has two 9s side by side in columns 0 and 1; the drag in the last
             // starter of this list puts the first onto the second.
             sketchTwenty("99.1244").write();
         },
     .starters =
         {
             {"a merge's sparks and smoke", [](Player&) { find<TwentyEffects>().playParticle(kPlace, 5); }},
             {"the points of a merge", [](Player&) { find<TwentyEffects>().showPoints(kPlace, 20); }},
             {"the puff over the badge", [](Player&) { find<TwentyEffects>().playBadgeChange(kPlace); }},
             {"a new best", [](Player&) { find<NewBestEffect>().play(); }},
             {"a merge that reaches a threshold",
              [](Player& player) { player.drag(twentyCell(0, 0), twentyCell(1, 0)); },
              []() -> const Node& { return find<TwentyPanel>(); },
              {},
              [](Player&) {
                  // As after its OK: the 1 has gone, for the bonus.
                  const TwentyRules& rules = gui<GUIGameTwenty>().getRules();
                  // Nobody has tapped an OK since the merge, yet the game has to be back in play
                  // by now.
                  EXPECT_EQ(rules.getPhase(), TwentyPhase::Playing);
                  // Traced from "99.1244": the 9 of column 0 joins that of column 1, which becomes
                  // an a and leaves column 0 empty; the 1 of column 3 is taken away, and 2, 4 and
                  // 4 stay where they were.
                  EXPECT_EQ(sketchOf(rules.getStack()), ".a..244");
                  EXPECT_EQ(rules.getScore(), 118);
              }},
         }},
    {.tour = "bubble",
     .prepare =
         [] {
             store(keys::showHelpBubble, false);
             // The 1 is surrounded.
             store(keys::isPlayingBubble, true);
             // Goes together with isPlayingBubble: the flag says that a game is under way, and
             // this is the board of that game, stored as a list of integers joined into text.
             store(keys::dataBubble, joinInts(sketchBubbles({"12.4.", ".2.44"})));
         },
     .starters =
         {
             {"the smoke of a move", [](Player&) { BubbleEffects::showSmoke(kPlace); }},
             {"the burst of a merge", [](Player&) { BubbleEffects::showParticle(kPlace, 4); }},
             {"both, one after the other",
              [](Player&) {
                  // Both calls come without a frame in between, so the second starts before the
                  // first has been stepped even once.
                  BubbleEffects::showSmoke(kPlace);
                  BubbleEffects::showParticle(kPlace, 4);
              }},
             {"a merge's number", [](Player&) { find<BubbleEffects>().showMerged(kPlace, 8); }},
             {"the praise of a large group", [](Player&) { find<BubbleEffects>().showExcellent(kPlace); }},
             {"the prize of a cash-in", [](Player&) { find<BubbleEffects>().showCashedIn(kPlace, 64); }},
             {"a refused move jolts the screen",
              [](Player& player) {
                  const BubbleBoardView& view = gui<GUIBubble>().getBoardView();
                  // The first tap is on the 1 and the second on a cell to which it has no way, so
                  // the move is refused. The board stays as it was, and the whole screen, hidden
                  // nodes included, can be required to hold still.
                  player.tap(view.centreOf({0, 0}));
                  player.tap(view.centreOf({4, 0}));
              },
              {},
              [] { return nodesUnder(gui<GUIBubble>(), true); }},
         }},
    {.tour = "bomb",
     .prepare = [] { store(keys::showHelpBomb, false); },
     .starters =
         {
             // The cell that shows the bomb is the game's own.
             {"a tapped bomb explodes",
              [](Player& player) {
                  const std::vector<PointGame> bombs = findBombCells(true);
                  // A fatal assertion leaves only this lambda, not the test: the frames and the
                  // comparisons after the start still run.
                  ASSERT_FALSE(bombs.empty());
                  tapBombCell(player, bombs.front());
              },
              []() -> const Node& { return find<CompoundEffect>(find<BombField>()); },
              [] { return nodesUnder(find<BombField>(), true); },
              [](Player& player) {
                  // The count covers the player's whole life so far, not just the frames since the
                  // tap.
                  EXPECT_EQ(player.countJavaCalls("vibrate(2)"), 0) << "felt";
                  // Only the effect is hushed. The outcome of the tap still has to appear, and
                  // gets up to three more seconds to do so.
                  EXPECT_TRUE(player.waitUntil([&] { return player.showsPicture("iconCry.png"); }, 3))
                      << "the loss shows as ever";
              }},
         }},
    {.tour = "block",
     .prepare = [] {},
     .starters =
         {
             {"a cleared block and its shards",
              [](Player&) {
                  find<BlockEffects>().showParticle(1, {0, 0});
              }},
             {"the points of a line", [](Player&) { find<BlockEffects>().showPoints("40", kPlace); }},
             {"a bonus flies to its counter",
              [](Player&) {
                  find<BlockEffects>().flyBonus(CellBonus::Bomb, {0, 0}, kPlace);
              }},
             {"the extra flies to the middle",
              [](Player&) {
                  find<BlockEffects>().flyExtra({0, 0});
              }},
             {"a bonus bomb explodes",
              [](Player&) {
                  find<BlockEffects>().showExplosion({0, 0});
              }},
             {"a whirl", [](Player&) { find<BlockEffects>().showWhirl(kPlace); }},
             {"the extra's lightning", [](Player&) { find<BlockEffects>().showLightning(); }},
             {"a praise", [](Player&) { find<BlockEffects>().showEffectLabel("480_800/brick/iconGreat.png"); }},
             {"lines cleared together shake the board",
              [](Player&) { find<BlockBoardView>().shake(); },
              {},
              [] { return nodesUnder(find<BlockBoardView>(), true); }},
         }},
    {.tour = "egg",
     .prepare = [] {},
     .starters =
         {
             {"an egg's burst", [](Player&) { EggEffects::showParticle(kPlace, 1); }},
             {"a shower of eggs", [](Player&) { find<EggEffects>().effectImage(1); }},
             {"the cannon fires", [](Player&) { find<EggEffects>().showFiring(); }},
             {"a bird bursts", [](Player&) { find<EggEffects>().showBurst(kPlace); }},
             {"a bird's bonus", [](Player&) { find<EggEffects>().showBonusScore(100, kPlace); }},
             {"a group's score", [](Player&) { find<EggEffects>().showGroupScore({.eaten = 3, .fallen = 2}, kPlace); }},
             {"a loose egg falls", [](Player&) { find<EggEffects>().dropBall({.color = 1, .place = kPlace}); }},
             {"a dinosaur falls", [](Player&) { find<EggEffects>().dropDinosaur(kPlace); }},
         }},
    {.tour = "battle",
     .prepare = [] {},
     .starters =
         {
             {"the gain floats up", [](Player&) { find<ProgressScore>().addScore(BattleSide::Player, 5); },
              []() -> const Node& { return find<ProgressScore>(); }},
             {"the target is reached",
              [](Player& player) {
                  // In the first row the 1s fill columns 0 to 3 and one more lies in column 8.
                  // Moving that one to column 4 completes a line of five.
                  battle().startGame(sketchBoard({"1111....1", "2222....2"}));
                  // Leaves the target within reach of a single line, so the one move below ends
                  // the race.
                  game->selfPlayer.battleScore = game->otherPlayer.battleScore = 115;
                  player.tap(battle().getBoard(BattleSide::Player).placeOf({8, 0}));
                  player.tap(battle().getBoard(BattleSide::Player).placeOf({4, 0}));
                  // Waits in here, and not after the start, because the hush lives only until this
                  // lambda returns: the effect at the end of the race has to begin under it.
                  ASSERT_TRUE(player.waitUntil([] { return !battle().isRacing(); }, 5));
              },
              []() -> const Node& { return effectNamed("eff_on_des_gate"); },
              {},
              [](Player& player) {
                  EXPECT_TRUE(player.waitUntil([&] { return player.showsPicture("youwin.png"); }, 3))
                      << "the result shows as ever";
              }},
             {"the time runs out",
              [](Player& player) {
                  // Starts a new game on the screen on which the starter before has just ended
                  // one.
                  battle().startGame(crowdedBoard());
                  // With the clock set to 1 the time is up well within the three seconds of the
                  // wait, which again has to happen under the hush.
                  find<ClockCountDown>().setTime(1);
                  ASSERT_TRUE(player.waitUntil([] { return !battle().isRacing(); }, 3));
              },
              []() -> const Node& { return effectNamed("no_top"); },
              {},
              [](Player& player) {
                  EXPECT_TRUE(player.waitUntil([&] { return player.showsPicture("youdraw.png"); }, 3))
                      << "the result shows as ever";
              }},
         }},
};

// Holds no state; it only hands one row of the table to the test.
class HushedEffects : public testing::TestWithParam<Game> {};

TEST_P(HushedEffects, ShowNothingAndTouchNoFreedMemory) {
    const Game& row = GetParam();
    // The row lives in the parameter, which outlasts the player, so capturing it by reference is
    // enough.
    Player player({.prepare = [&row] {
        regularPlayer().prepare();
        row.prepare();
    }});
    const Tour& tour = findTour(row.tour);
    tour.open(player);
    // What the screen shows while it opens has to be there before the first snapshot, or it would
    // be taken for something that a starter added.
    player.wait(1);
    // find() and effectNamed() search the screen on top by default, so with another one in front
    // the starters would look in the wrong place.
    ASSERT_EQ(GUIManager::getInstance().getLastGui(), &tour.screen());

    for (const Starter& starter : row.starters) {
        SCOPED_TRACE(starter.name);
        // Evaluated before the start, so the node must already exist then, even if its effect has
        // yet to play, and it must last through all the frames, as it is used again after them.
        const Node& shownIn = starter.shownIn ? starter.shownIn() : stage().getRoot();
        const std::set<const Node*> visibleBefore = visibleUnder(shownIn);
        const std::set<const Node*> systemsBefore = particleSystems();
        // A copy of the list. It is compared as a whole at the end, so a child that has gone or
        // changed its place counts as much as a new one.
        const std::vector<Ref<Node>> layerBefore = effectLayer().getChildren();
        // Plain pointers that are read again in each frame below: a starter may only name nodes
        // that live that long.
        const std::vector<const Node*> still = starter.still ? starter.still() : std::vector<const Node*>{};
        const std::vector<std::pair<Vec2, float>> posesBefore = posesOf(still);
        {
            // Lives to the end of this block, so the first check is still made under it and the
            // frames are not.
            const Hush hush;
            starter.start(player);
            EXPECT_THAT(added(visibleUnder(shownIn), visibleBefore), testing::IsEmpty());
        }
        // Frames in which what was freed too early would be drawn or stepped, and in which a shudder would show.
        for (int frame = 0; frame < 30; ++frame) {
            player.step();
            // Fatal, so that the first frame in which something moved ends the test instead of
            // being followed by up to 29 like it. For a starter without such nodes two empty lists
            // are compared.
            ASSERT_EQ(posesOf(still), posesBefore) << "frame " << frame;
        }
        EXPECT_THAT(added(visibleUnder(shownIn), visibleBefore), testing::IsEmpty());
        EXPECT_EQ(effectLayer().getChildren(), layerBefore);
        // Counts hidden systems too, so one that joined the scene without being visible is caught
        // here although the check on visible nodes lets it pass.
        EXPECT_THAT(added(particleSystems(), systemsBefore), testing::IsEmpty());
        // An empty std::function throws when it is called, so the optional step has to be tested
        // first.
        if (starter.after)
            starter.after(player);
    }
}

// Names each test after its tour. GoogleTest accepts only distinct names of letters, digits and
// underscores here, which limits what a new tour may be called.
INSTANTIATE_TEST_SUITE_P(Games, HushedEffects, testing::ValuesIn(kGames),
                         [](const auto& info) { return info.param.tour; });

} // namespace
} // namespace kavrin
