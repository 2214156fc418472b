/*
 * Drives the screens of the game at several window sizes and checks where things land on them. A
 * Player brings a screen to the top, look() copies the rectangles of its touchable buttons, board
 * cells and toast into a Sight, and findFaults() turns each bad placement into a line of text. The
 * tests expect that list to be empty. The top screen and the toast layer are global state that
 * moves with the frames, so a test waits first and measures afterwards.
 */
#include "app/SaveWarning.h"
#include "arcade/bomb/BombNavigation.h"
#include "arcade/bomb/GUIBomb.h"
#include "arcade/bubble/BubbleBoardView.h"
#include "arcade/bubble/BubbleTutorial.h"
#include "arcade/bubble/GUIBubble.h"
#include "ballgame/screens/BallScreen.h"
#include "core/CStringUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "engine/scene/Stage.h"
#include "menus/GUILanguage.h"
#include "menus/GUILobby.h"
#include "menus/GUISetting.h"
#include "menus/LanguageFlags.h"
#include "support/BombMoves.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "ui/GUIDialog.h"
#include "ui/LayerMgr.h"
#include "ui/Toast.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace kavrin;
using testing::IsEmpty;

namespace {

struct Window {
    Size size;
};

// GoogleTest finds this overload by its name and uses it for failure messages. The suite at the
// end also builds test names from it, so the output must stay free of spaces and punctuation, as
// in "480x800".
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.size.width << "x" << window.size.height;
}

/// Three phones and tablets, and a desktop window that gets bars.
constexpr Window kWindows[]{{{480, 800}}, {{480, 1040}}, {{600, 800}}, {{1000, 700}}};
// The highest id that findButtons() asks for, itself included. A button with a higher id would go
// unchecked.
constexpr int kHighestButtonId = 50;
constexpr int kMovesToMidPlay = 22;
constexpr float kSettleTime = 2;
constexpr float kHintWait = 0.5f;
// Both step counts cap a tutorial's loop and also set how many steps must show their hand or hint,
// so they have to follow the length of the tutorials.
constexpr int kBubbleTutorialSteps = 10;
constexpr int kBombTutorialSteps = 7;
/// Edges closer than this count as touching, not overlapping.
constexpr float kSlack = 0.5f;
constexpr int kToastTag = 11;

struct Box {
    std::string name;
    Rect rect;
};

/// What a player sees of a screen at one moment, in points of the scene.
struct Sight {
    std::vector<Box> buttons{};
    // Holds the bomb tutorial's hint too, which has to keep to the same area as the cells.
    std::vector<Box> cells{};
    /// Where the cells are in sight; by default the whole view.
    std::optional<Rect> boardArea{};
    /// Whatever lies over the rest.
    std::vector<Box> covers{};
};

// Boxes from different parents can be compared only after this transform into the one space of the
// scene.
Rect sceneBox(const Node& node) {
    return node.getWorldTransform().apply(Rect::of(node.getContentSize()));
}

// The shared part must exceed the slack in both directions. Boxes from 0 to 100 and from 99.7 to
// 200 share 0.3 across, so they count as side by side, however tall the shared strip is.
bool overlap(const Rect& one, const Rect& other) {
    const Rect common = one.intersected(other);
    return common.width > kSlack && common.height > kSlack;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x > outer.x - kSlack && inner.y > outer.y - kSlack && inner.right() < outer.right() + kSlack &&
           inner.top() < outer.top() + kSlack;
}

std::string describe(const Box& box) {
    return fmt::format("{} at ({}, {}) {} by {}", box.name, box.rect.x, box.rect.y, box.rect.width, box.rect.height);
}

// Ids without a button and buttons that can't be touched at the moment are passed over, so they
// may lie under other things. The box is that of the button's image.
std::vector<Box> findButtons(const BaseGUI& screen) {
    std::vector<Box> found;
    for (int id = 0; id <= kHighestButtonId; ++id)
        if (const BaseButton* button = screen.getButton(id); button && button->isTouchable())
            found.push_back({fmt::format("button {}", id), sceneBox(button->getImage().getImg())});
    return found;
}

Box cellBox(PointGame cell, Vec2 centre, float side) {
    return {fmt::format("cell ({}, {})", cell.x, cell.y), {centre.x - side / 2, centre.y - side / 2, side, side}};
}

/// The cells of the board, and the part of the view that they must keep to.
void addBoard(const BaseGUI& screen, Sight& sight) {
    // The concrete type of the screen decides where the cells come from. Any other screen, such as
    // a menu, adds none and is judged by its buttons and toast alone.
    if (const auto* balls = dynamic_cast<const BallScreen*>(&screen)) {
        const BoardGrid& grid = balls->getView().getGrid();
        for (const PointGame cell : grid.listCells())
            sight.cells.push_back(cellBox(cell, balls->getView().toWorld(grid.centreOf(cell)), grid.cellSize));
    } else if (const auto* bubbles = dynamic_cast<const GUIBubble*>(&screen)) {
        const BubbleBoardView& view = bubbles->getBoardView();
        for (int index = 0; index < BoardDataBubble::kCellCount; ++index) {
            const PointGame cell = BoardDataBubble::cellOf(index);
            sight.cells.push_back(cellBox(cell, view.centreOf(cell), view.getCellSize()));
        }
    } else if (const auto* bombs = dynamic_cast<const GUIBomb*>(&screen)) {
        // The distance between two neighbouring centres serves as the side of a cell, so the boxes
        // follow the size at which the board is laid out.
        const float pitch = (bombs->getPosCell(0, 1) - bombs->getPosCell(0, 0)).length();
        for (const PointGame cell : bombs->getBoard().getCells())
            sight.cells.push_back(cellBox(cell, bombs->getPosCell(cell.x, cell.y), pitch));
        // As a cell, the hint is checked against the bars, the buttons and the toast, but not
        // against the cells it lies over, because cells are never compared with each other.
        if (const NineSlice& hint = bombs->getHelp().getBubble(); bombs->getHelp().isVisible() && hint.isVisible())
            sight.cells.push_back({"the hint", sceneBox(hint)});
        const Size view = screen.getContentSize();
        constexpr float kBars = BombNavigation::kTopBarHeight + BombNavigation::kBottomBarHeight;
        // The y axis points up, so the area begins above the bottom bar and loses the height of
        // both bars.
        sight.boardArea = Rect{0, BombNavigation::kBottomBarHeight, view.width, view.height - kBars};
    }
}

std::optional<Box> findToast() {
    const Node* toast = layerMgr->getLayerByIndex(LayerMgr::kToast)->getChildByTag(kToastTag).get();
    if (!toast || !toast->isVisible())
        return std::nullopt;
    // The box is the union of the toast's direct children, not the toast's own size. It starts
    // from the first child, so a toast must have at least one.
    Rect box = sceneBox(*toast->getChildren().front());
    for (const auto& part : toast->getChildren())
        box = box.united(sceneBox(*part));
    return Box{"the toast", box};
}

Sight look(const BaseGUI& screen) {
    Sight sight{.buttons = findButtons(screen)};
    addBoard(screen, sight);
    if (auto toast = findToast())
        sight.covers.push_back(*toast);
    return sight;
}

/// Each thing that is cut, covered or out of sight.
std::vector<std::string> findFaults(const Sight& sight) {
    const Rect view = Rect::of(viewSize());
    std::vector<std::string> faults;
    // Without this a blank screen would pass, having nothing to overlap. Missing cells are no
    // fault, since menus have no board.
    if (sight.buttons.empty())
        faults.emplace_back("no button in sight");
    const auto expectApart = [&](const Box& one, const Box& other) {
        if (overlap(one.rect, other.rect))
            faults.push_back(describe(one) + " overlaps " + describe(other));
    };
    for (const std::vector<Box>* kind : {&sight.buttons, &sight.cells})
        for (const Box& box : *kind) {
            // Buttons may use the whole view, bars included. Cells must keep to the board's area
            // where the screen set one.
            if (!within(box.rect, kind == &sight.cells ? sight.boardArea.value_or(view) : view))
                faults.push_back(describe(box) + (kind == &sight.cells ? " leaves its area" : " leaves the view"));
            for (const Box& cover : sight.covers)
                expectApart(box, cover);
        }
    // Starting the inner loop after the current button takes each pair once and spares a button
    // from meeting itself: four buttons make six pairs.
    for (auto button = sight.buttons.begin(); button != sight.buttons.end(); ++button) {
        for (auto other = std::next(button); other != sight.buttons.end(); ++other)
            expectApart(*button, *other);
        for (const Box& cell : sight.cells)
            expectApart(*button, cell);
    }
    return faults;
}

// Waits before it measures, so that the result isn't taken in the middle of a movement. Some
// screen must be open, because the top one is dereferenced unchecked.
std::vector<std::string> findFaultsOnTop(Player& player, float wait = kSettleTime) {
    player.wait(wait);
    return findFaults(look(*GUIManager::getInstance().getLastGui()));
}

class ScreenLayout : public testing::TestWithParam<Window> {};

TEST_P(ScreenLayout, EveryGameShowsItsWholeBoardAndButtonsAtTheStartAndInMidPlay) {
    for (const Tour& tour : allTours()) {
        Player player(regularPlayer(GetParam().size));
        tour.open(player);
        EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << tour.name << " at the start";
        tour.play(player, kMovesToMidPlay);
        EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << tour.name << " in mid-play";
    }
}

TEST_P(ScreenLayout, TheMenusKeepTheirButtonsInSightAndApart) {
    Player player(regularPlayer(GetParam().size));
    goToLobby(player);
    EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "lobby";
    player.tapButton(GUILobby::Button::Settings);
    EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "settings";
    goToMiniGames(player);
    EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "mini-games";
}

// The easy board, ten cells wide, opens whole; a wider one opens at ten cells across the view, to be panned.
TEST_P(ScreenLayout, TheBombFinderOpensEachLevelBetweenItsBars) {
    PlayerOptions options = regularPlayer(GetParam().size);
    // The capture copies the regular preparation before the assignment replaces it; a reference
    // would make the lambda call itself. The help is switched off last, so that the regular
    // preparation can't overwrite it.
    options.prepare = [regular = options.prepare] {
        regular();
        store(keys::showHelpBomb, false);
    };
    Player player(options);
    openBombFinder(player);
    startBombLevel(player, 0);
    EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "easy";
    for (int level = 1; level < 4; ++level) {
        startBombLevel(player, level);
        player.wait(kSettleTime);
        Sight sight = look(gui<GUIBomb>());
        // These boards reach past the view by design, so their cells would be reported as leaving
        // it. Only the buttons are judged here, and the width of a cell below.
        sight.cells.clear();
        EXPECT_THAT(findFaults(sight), IsEmpty()) << "level " << level;
        const GUIBomb& screen = gui<GUIBomb>();
        // Ten cells across means a pitch of a tenth of the view: 48 points where the view is 480
        // wide.
        EXPECT_NEAR((screen.getPosCell(0, 1) - screen.getPosCell(0, 0)).length(), viewSize().width / 10, 0.01f)
            << "level " << level;
    }
}

TEST_P(ScreenLayout, AToastCoversNoButtonAndNoCell) {
    Player player(regularPlayer(GetParam().size));
    goToLobby(player);
    player.tapButton(GUILobby::Button::Settings);
    player.wait(kSettleTime);
    // A spare colour, while the board is full.
    player.tapButton(GUISetting::kFirstChipId + 7);
    EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "settings";
    // Proves that a toast was up. Without one, the empty list above would say nothing about
    // covering.
    EXPECT_TRUE(findToast());

    player.restart();
    findTour("bricks").open(player);
    EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "the bricks' tutorial";
    EXPECT_TRUE(findToast());
}

/// The notices about the saves at their longest, in the current language: a damaged file's copy kept far away, named by
/// its whole path, and a folder in the way there; no copy kept, on a full disk; a file that may not be read.
std::vector<std::string> longestSaveNotices() {
    const std::string far =
        "/home/a-player-with-a-rather-long-name/.local/share/games/a-folder-with-a-rather-long-name/"
        "and-one-more-in-it/kavrin.json";
    // Reads the text in the language of the moment, so the notices have to be built anew after
    // each change of language.
    const auto phrase = [](const char* key, std::string_view field, const std::string& value) {
        std::string text = localizedString(key);
        CStringUtils::replaceAll(text, field, value);
        return text;
    };
    // The second notice is filled from the inside out: the path goes into the reason, and the
    // reason into the notice.
    return {phrase("DAMAGED_SAVE", "%copy", far + ".bad"),
            phrase("CANNOT_SAVE", "%reason", phrase("SAVE_FOLDER_IN_THE_WAY", "%file", far + ".tmp")),
            phrase("DAMAGED_SAVE_NOT_KEPT", "%reason", localizedString("SAVE_DISK_FULL")),
            phrase("CANNOT_READ_SAVE", "%reason", localizedString("READ_NO_PERMISSION"))};
}

TEST_P(ScreenLayout, NoNoticeAboutTheSavesCoversAButtonOfTheLobbyOrOfTheLanguageScreenInAnyLanguage) {
    Player player(regularPlayer(GetParam().size));
    // The first round measures whatever is on top, so the launch must begin on the language
    // screen. Going to the lobby leaves it, which fixes the order of the two rounds.
    ASSERT_TRUE(player.isOnTop<GUILanguage>());
    const auto expectClear = [&](const char* screen) {
        for (int language = 0; language < LanguageFlags::kCount; ++language) {
            changeLanguage(language);
            for (const std::string& notice : longestSaveNotices()) {
                Toast::makeToast(readingTime(notice), notice);
                EXPECT_THAT(findFaultsOnTop(player, kHintWait), IsEmpty()) << screen << ": " << notice;
                const std::optional<Box> toast = findToast();
                // Guards the dereference below. A failure here returns from the lambda only, so
                // the test still goes on to the next screen.
                ASSERT_TRUE(toast);
                // findFaults() checks what a toast covers, not whether the toast itself fits the
                // view.
                EXPECT_TRUE(within(toast->rect, Rect::of(viewSize()))) << screen << ": " << describe(*toast);
            }
        }
    };
    expectClear("the language screen");
    goToLobby(player);
    // An untouchable button is skipped by findButtons(), so this makes sure that the battle button
    // takes part in the lobby's check.
    EXPECT_TRUE(gui<GUILobby>().getButton(LobbyMode::Battle)->isTouchable());
    expectClear("the lobby");
}

TEST_P(ScreenLayout, TheBubbleTutorialsHandPointsIntoItsCell) {
    Player player(regularPlayer(GetParam().size));
    playMiniGame(player, MiniGame::Bubble);
    player.wait(kSettleTime);
    player.tapButton(GUIDialog::Button::Ok);
    const GUIBubble& screen = gui<GUIBubble>();
    const Tour& tour = findTour("bubble");
    int pointed = 0;
    for (int step = 0; step < kBubbleTutorialSteps && screen.getTutorial().getWantedCell(); ++step) {
        // While the hint shows.
        EXPECT_THAT(findFaultsOnTop(player, kHintWait), IsEmpty()) << "step " << step;
        // Read before the move below, which can change the wanted cell.
        const PointGame wanted = *screen.getTutorial().getWantedCell();
        if (const auto tip = screen.getTutorial().getFingertip()) {
            // The fingertip must lie within a tenth of a cell of the centre, so under 4 points for
            // a cell of 40.
            EXPECT_LT((*tip - screen.getBoardView().centreOf(wanted)).length(),
                      screen.getBoardView().getCellSize() / 10)
                << "step " << step;
            ++pointed;
        }
        tour.play(player);
    }
    // One step may pass without a fingertip. A tutorial that ends early also fails here, as it
    // points too few times.
    EXPECT_GE(pointed, kBubbleTutorialSteps - 1);
}

TEST_P(ScreenLayout, TheBombTutorialsHintStaysBetweenTheBars) {
    Player player(regularPlayer(GetParam().size));
    const Tour& tour = findTour("bomb");
    tour.open(player);
    const GroupBombHelp& help = gui<GUIBomb>().getHelp();
    int shown = 0;
    for (int step = 0; step < kBombTutorialSteps && help.isVisible(); ++step) {
        EXPECT_THAT(findFaultsOnTop(player), IsEmpty()) << "step " << step;
        shown += help.getBubble().isVisible() ? 1 : 0;
        tour.play(player);
    }
    // The loop can't count past this number, so equality means that no step lacked its hint and
    // the help stayed up throughout.
    EXPECT_EQ(shown, kBombTutorialSteps);
}

// Names each case after its window, so two equal sizes in the list would give two tests the same
// name, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, testing::ValuesIn(kWindows),
                         [](const auto& window) { return testing::PrintToString(window.param); });

} // namespace
