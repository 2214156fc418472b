/*
 * Plays whole races on the battle screen, from the Ready button to the result, the stored record
 * and the way back to the lobby. startAtMatchPoint() shortens a race by leaving both sides one
 * removal from 120, while a crowded board, on which nobody can move, sends it to the time limit. A
 * win adds a ticket and a loss takes one from the 5 at the start, so a record such as {0, 1, 4}
 * shows that a loss was stored, and stored once.
 */
#include "ballgame/battle/GUILineBattle.h"

#include "ballgame/battle/BoardOnline.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "menus/GUILobby.h"
#include "skeleton/ArmatureNode.h"
#include "support/BoardSketch.h"
#include "support/Tour.h"
#include "ui/GUIDialog.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

using Button = GUILineBattle::Button;
/// Wins, losses and tickets.
using Record = std::array<int, 3>;

// Covers the 130 seconds on the clock with 2 to spare.
constexpr float kRaceTime = 132;
constexpr float kResultTime = 2;

class GUILineBattleTest : public testing::Test {
protected:
    GUILineBattleTest() { tour.open(player); }

    static GUILineBattle& screen() { return gui<GUILineBattle>(); }
    static const BoardOnline& board(BattleSide side = BattleSide::Player) { return screen().getBoard(side); }
    static bool offersRace() { return screen().getButton(Button::Ready)->getVisible(); }
    static Record storedRecord() { return {load(keys::numWin), load(keys::numLose), load(keys::numTicketNew)}; }
    // Hidden effects do not count, so 0 does not mean that the nodes are gone.
    static auto countRunningEffects() {
        return std::ranges::count_if(screen().getChildren(), [](const auto& child) {
            return child->isVisible() && dynamic_cast<ArmatureNode*>(child.get());
        });
    }

    void move(PointGame from, PointGame to) {
        player.tap(board().placeOf(from));
        player.tap(board().placeOf(to));
    }
    /// Both sides are one move from the target.
    void startAtMatchPoint() {
        screen().startGame(sketchBoard({"1111....1", "2222....2"}));
        // Set after startGame(), which makes the scores level. A line of five is worth 5, and 115
        // + 5 reaches the target of 120.
        game->selfPlayer.battleScore = game->otherPlayer.battleScore = 115;
    }
    void waitForResult(std::string_view picture) {
        // Long enough for a race that is decided by the clock. A failure here returns from this
        // helper alone, and the calling test goes on.
        ASSERT_TRUE(player.waitUntil([] { return !screen().isRacing(); }, kRaceTime));
        player.wait(kResultTime);
        EXPECT_TRUE(player.showsPicture(picture));
    }
    void answer(GUIDialog::Button button) {
        player.wait(0.5f);
        player.tapButton(button);
    }

    const Tour& tour = findTour("battle");
    Player player;
};

// No race starts on its own, as the computer's empty board shows after 5 seconds. Ready then deals
// 8 pieces, balls and next balls together, into the same cells on both sides.
TEST_F(GUILineBattleTest, ARaceIsPlayedFromASharedStartToItsEnd) {
    EXPECT_TRUE(player.showsText("Win: 0(0%)"));
    EXPECT_TRUE(player.showsText("Computer"));
    player.wait(5);
    EXPECT_EQ(board(BattleSide::Computer).getModel().getNumBall(), 0);

    player.tapButton(Button::Ready);
    EXPECT_EQ(board().getModel().getNumBall(), 8);
    EXPECT_EQ(board().getModel().getCells(), board(BattleSide::Computer).getModel().getCells());
    EXPECT_TRUE(player.showsText("130"));
    EXPECT_FALSE(offersRace());

    while (screen().isRacing()) {
        tour.play(player);
        ASSERT_LE(player.countDrawCalls(), 150);
    }
    player.wait(1.4f);
    EXPECT_GT(game->selfPlayer.battleScore, 0);
    EXPECT_GT(game->otherPlayer.battleScore, 0);
    // The outcome is not fixed, so the expected picture and record follow from the leader, where 0
    // is the player.
    const bool won = game->getBiggerId() == 0;
    EXPECT_TRUE(player.showsPicture(won ? "youwin.png" : "youlose.png"));
    // The record is read after a restart, so it must have reached the storage by then.
    player.restart();
    EXPECT_EQ(storedRecord(), (won ? Record{1, 0, 6} : Record{0, 1, 4}));
}

// One race is won, one lost and one drawn. The draw is stored as a loss and costs a ticket, from
// {1, 1, 5} to {1, 2, 4}, but gives neither side a round. Advertisements follow the first and the
// third race.
TEST_F(GUILineBattleTest, EveryRaceShowsItsResultAndEverySecondAnAdvertisement) {
    startAtMatchPoint();
    move({8, 0}, {4, 0});
    waitForResult("youwin.png");
    EXPECT_TRUE(player.showsText("Win: 1(100%)"));
    ASSERT_TRUE(player.waitUntil(offersRace));
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);

    player.wait(1);
    startAtMatchPoint();
    EXPECT_EQ(countRunningEffects(), 0);
    // The player makes no move this time, so the computer's line decides the race.
    waitForResult("youlose.png");
    ASSERT_TRUE(player.waitUntil(offersRace));
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);
    EXPECT_EQ(storedRecord(), (Record{1, 1, 5}));

    // With no move for either side the scores stay level until the clock ends the race.
    screen().startGame(crowdedBoard());
    waitForResult("youdraw.png");
    ASSERT_TRUE(player.waitUntil(offersRace));
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 2);
    EXPECT_EQ(storedRecord(), (Record{1, 2, 4}));
    EXPECT_EQ(game->selfPlayer.roundWins, 1);
    EXPECT_EQ(game->otherPlayer.roundWins, 1);

    EXPECT_EQ(countRunningEffects(), 1);
    player.tapButton(Button::Ready);
    EXPECT_EQ(countRunningEffects(), 0);
}

// A count kept from the first visit would show 2 on the second.
TEST_F(GUILineBattleTest, RoundsAreCountedAnewAgainstANewOpponent) {
    for (int visit = 0; visit < 2; ++visit) {
        startAtMatchPoint();
        move({8, 0}, {4, 0});
        waitForResult("youwin.png");
        EXPECT_TRUE(player.showsText("1")) << visit;
        player.pressBack();
        tour.open(player);
    }
}

TEST_F(GUILineBattleTest, TheLeaderWinsWhenTheTimeIsUp) {
    screen().startGame(crowdedBoard());
    game->selfPlayer.battleScore = 5;
    waitForResult("youwin.png");
    EXPECT_EQ(player.countSounds("bomb"), 1);
    EXPECT_EQ(storedRecord(), (Record{1, 0, 6}));
}

// Both scores reach 120, so a comparison at the end would find them level. The computer's removal
// is reported first and decides the race; the player's report comes too late to change the picture
// or the record.
TEST_F(GUILineBattleTest, ARemovalReportedAfterTheEndIsIgnored) {
    startAtMatchPoint();
    ASSERT_TRUE(player.waitUntil([] { return game->otherPlayer.battleScore == 120; }));
    move({8, 0}, {4, 0});
    ASSERT_EQ(game->selfPlayer.battleScore, 120);
    waitForResult("youlose.png");
    EXPECT_EQ(storedRecord(), (Record{0, 1, 4}));
}

// Cancel leads back into the running race. Ok ends it, and the loss must still be there after a
// restart.
TEST_F(GUILineBattleTest, LeavingARaceIsAskedAboutAndStoredAsALoss) {
    player.tapButton(Button::Ready);
    player.pressBack();
    EXPECT_TRUE(player.showsText(localizedString("CHECK_QUIT_GAME")));
    answer(GUIDialog::Button::Cancel);
    EXPECT_TRUE(screen().isRacing());

    player.tapButton(Button::Back);
    answer(GUIDialog::Button::Ok);
    EXPECT_TRUE(player.isOnTop<GUILobby>());
    player.restart();
    EXPECT_EQ(storedRecord(), (Record{0, 1, 4}));
}

// The computer ends the race while the question is still open, and Ok must not add a second loss.
// The 4 seconds on the next visit give a late result of the old race the time to show up, if there
// were one.
TEST_F(GUILineBattleTest, LeavingAnEndedRaceCostsNothingAndLeavesNothingBehind) {
    startAtMatchPoint();
    player.pressBack();
    ASSERT_TRUE(player.waitUntil([] { return !screen().isRacing(); }));
    answer(GUIDialog::Button::Ok);
    EXPECT_EQ(storedRecord(), (Record{0, 1, 4}));

    tour.open(player);
    player.wait(4);
    EXPECT_TRUE(offersRace());
    EXPECT_FALSE(player.showsPicture("youlose.png"));
    EXPECT_EQ(board().getModel().getNumBall(), 0);
    player.pressBack();
    EXPECT_TRUE(player.isOnTop<GUILobby>());
    EXPECT_EQ(storedRecord(), (Record{0, 1, 4}));
}

TEST_F(GUILineBattleTest, QuittingInARaceCountsItLostOnceAndAnEndedOneNotAgain) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        // Puts losses and tickets back to 0 and 5, so that both passes can expect the same record.
        player.restart([] {
            store(keys::numLose, 0);
            store(keys::numTicketNew, 5);
        });
        tour.open(player);
        player.tapButton(Button::Ready);
        player.wait(1);
        if (asked) {
            player.pressBack();
            ASSERT_TRUE(player.isOnTop<GUIDialog>());
        }
        player.restart();
        EXPECT_EQ(storedRecord(), (Record{0, 1, 4}));
        EXPECT_EQ(game->selfPlayer.tickets, 4);
    }

    // The ended race adds one loss to that of the second pass. The restart after it adds none,
    // hence {0, 2, 3}.
    tour.open(player);
    startAtMatchPoint();
    waitForResult("youlose.png");
    player.restart();
    EXPECT_EQ(storedRecord(), (Record{0, 2, 3}));
}

// Unlike a confirmed exit, these jumps store no loss and take no ticket, whether or not the
// question is open. Each pass ends on a reopened screen that offers a race, because the next one
// begins by tapping Ready.
TEST_F(GUILineBattleTest, AMoveToTheLobbyThatNobodyAskedForDropsTheRace) {
    const std::function<void()> moves[] = {
        [] { Navigation::showLobby(); },
        [] {
            GUIManager::getInstance().removeAllGui();
            GUIManager::getInstance().showGui(gui<GUILobby>());
        },
    };
    for (const auto& sendToLobby : moves) {
        for (const bool asked : {false, true}) {
            SCOPED_TRACE(asked);
            player.tapButton(Button::Ready);
            player.wait(1);
            if (asked)
                player.pressBack();
            sendToLobby();
            ASSERT_TRUE(player.isOnTop<GUILobby>());
            // Time enough for a race that was still running behind the lobby to change the record.
            player.wait(5);
            EXPECT_EQ(game->selfPlayer.losses, 0);
            EXPECT_EQ(game->selfPlayer.tickets, 5);
            EXPECT_EQ(storedRecord(), (Record{0, 0, 5}));

            tour.open(player);
            EXPECT_FALSE(screen().isRacing());
            EXPECT_TRUE(offersRace());
        }
    }
    player.restart();
    EXPECT_EQ(storedRecord(), (Record{0, 0, 5}));
}

// Coming back must neither deal a new board nor count the race as lost.
TEST_F(GUILineBattleTest, TheBackgroundLeavesARaceAsItIs) {
    player.tapButton(Button::Ready);
    player.wait(1);
    const std::vector<int> cells = board().getModel().getCells();
    player.enterBackground();
    player.enterForeground();
    EXPECT_TRUE(screen().isRacing());
    EXPECT_EQ(board().getModel().getCells(), cells);
    EXPECT_EQ(storedRecord(), (Record{0, 0, 5}));
}

// The loss uses up the last ticket. The reward lifts the count from 0 to 3, and a race is running
// right after it.
TEST_F(GUILineBattleTest, TheLastTicketLostLeadsToTheLobbyAndItsOffer) {
    game->selfPlayer.tickets = 1;
    startAtMatchPoint();
    ASSERT_TRUE(player.waitForScreen<GUIDialog>());
    EXPECT_TRUE(player.showsText(localizedString("KICK_0")));
    tour.play(player);
    EXPECT_TRUE(player.isOnTop<GUILobby>());

    tour.play(player, 2);
    EXPECT_EQ(player.countJavaCalls("showReward()"), 1);
    EXPECT_TRUE(player.showsText("Ticket: 3"));
    EXPECT_TRUE(screen().isRacing());
}

} // namespace
