/*
 * Drives the real screen through a simulated player, by touches and elapsed time, and compares
 * what is drawn, heard, saved and sent to Java with the rules underneath. The fixture opens the
 * game by its tour, and tests may reach into the rules to set up a field before they shoot. After
 * a shot or a fresh start, the pictures are matched against the rules, so a ball left behind or
 * out of place is noticed.
 */
#include "arcade/egg/GUIEgg.h"

#include "EggSketch.h"
#include "core/BuildSettings.h"
#include "core/Keys.h"
#include "menus/GUILobby.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "ui/GUIResult.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

class GUIEggTest : public testing::Test {
protected:
    void SetUp() override { tour.open(player); }

    static EggRules& rules() { return gui<GUIEgg>().getRules(); }

    // The reach is measured from the middle of the arrow's foot, so {0, 200} is a shot straight
    // up.
    void shootAlong(Vec2 reach) { player.tap(kEggPhone.arrowBase + Vec2{kEggPhone.arrowWidth / 2, 0} + reach); }
    bool waitForReload() {
        return player.waitUntil([] { return !rules().isShooting(); }, 5);
    }

    bool showsBallAt(int color, Vec2 place) const {
        const auto balls = player.findPictures("lineBall_0_" + std::to_string(color) + ".png");
        return std::ranges::any_of(balls, [&](const Node* ball) {
            return (ball->getWorldPosition() - kEggPhone.centreOf(place)).length() < 0.1f;
        });
    }

    void expectEveryBallInPlace() {
        EggField& field = rules().getField();
        for (const PointGame cell : field.getBalls())
            EXPECT_TRUE(showsBallAt(field.at(cell).color, field.placeOf(cell))) << cell.x << "," << cell.y;
        EXPECT_TRUE(showsBallAt(rules().getBallShoot().color, kEggPhone.loadedPlace));
        EXPECT_TRUE(showsBallAt(rules().getBallNext().color, kEggPhone.nextPlace));

        // Finding a picture for each ball would not reveal extra ones. The total must be the
        // field's balls plus the two at the cannon, so a leftover picture fails here.
        std::size_t shown = 0;
        for (int color = 0; color <= EggRules::kMostColors; ++color)
            shown += player.findPictures("lineBall_0_" + std::to_string(color) + ".png").size();
        EXPECT_EQ(shown, field.getBalls().size() + 2);
    }

    /// Replaces the four lowest rows.
    void setTarget() {
        std::vector<RowBall> rows = targetField(rules().getBallShoot().color).getRows();
        // Keeps the number of rows the game already has. The type must be read before
        // emplace_back, because the new row then becomes the last one.
        while (rows.size() < rules().getField().getRows().size()) {
            const int type = RowBall::otherType(rows.back().typeRow);
            rows.emplace_back().renew(type, 1);
        }
        rules().getField() = {kEggPhone, rows};
    }

    Player player;
    const Tour& tour = findTour("egg");
};

} // namespace

TEST_F(GUIEggTest, PlaysFromTheOpeningToTheResultAndIntoANewGame) {
    // Until a touch the game only waits; without that rule the rows would have sunk during these
    // 25 seconds.
    player.wait(25);
    EXPECT_EQ(rules().getField().getY(), 400) << "nothing moves before the first touch";
    EXPECT_EQ(player.countSounds("playerJoin"), 0);

    tour.play(player, 12);
    player.wait(2);
    expectEveryBallInPlace();
    const int score = rules().getScore();
    ASSERT_GT(score, 0);
    EXPECT_TRUE(player.showsText("Score: " + std::to_string(score)));
    // The score is already stored while the game is still running, not just at its end.
    EXPECT_EQ(load(keys::scoreEndless), score);

    // Nobody shoots any more, so the rows sink to the rope and end the game by themselves.
    ASSERT_TRUE(player.waitForScreen<GUIResult>(120));
    EXPECT_EQ(player.countSounds("bom1"), 1);
    EXPECT_EQ(player.countSounds("bomb"), 1);
    tour.play(player);
    player.wait(2);
    ASSERT_TRUE(player.isOnTop<GUIEgg>());
    EXPECT_EQ(rules().getState(), EggState::Waiting);
    EXPECT_TRUE(player.showsText("Score: 0"));
    EXPECT_TRUE(player.showsText("Highscore: " + std::to_string(score)));
    expectEveryBallInPlace();
}

TEST_F(GUIEggTest, ADinosaurUnderAMultiplierShowsItsSum) {
    setTarget();
    rules().getField().at({3, 1}).wobbleTime = 3;
    rules().getField().at({3, 2}).badge = EggBonus::Double;
    shootAlong({0, 200});
    // The doubled badge applies to the balls but not to the dinosaur: 60 * 2 + 50 = 170.
    ASSERT_TRUE(player.waitUntil([] { return rules().getScore() == 170; }, 1));

    const auto sign = player.findPictures("signalMul.png");
    ASSERT_EQ(sign.size(), 1u);
    // The pictures must read 60 x 2 + 50 from left to right. The 0 occurs twice, and the first one
    // found has to be that of the 60. A missing picture makes at(0) throw, which fails the test.
    std::vector<Node*> expected;
    for (const char* name : {"num_6.png", "num_0.png", "signalMul.png", "num_2.png", "signalPlus.png", "num_5.png"})
        expected.push_back(player.findPictures(name).at(0));
    EXPECT_TRUE(std::ranges::is_sorted(expected, {}, &Node::getPositionX));
    EXPECT_TRUE(player.showsPicture("dinosaur.png"));
    EXPECT_TRUE(player.showsPicture("x_2.png"));
    EXPECT_EQ(player.countSounds("levelUp"), 1);

    player.wait(2);
    EXPECT_FALSE(player.showsPicture("dinosaur.png") || player.showsPicture("signalMul.png"));
    expectEveryBallInPlace();
}

TEST_F(GUIEggTest, ShootingTheBirdsBallKeepsItsColourOut) {
    // The first shot only sets the game going, since the bird does not come while it waits.
    // Raising the rows by 140 then leaves more room between them and the cannon.
    shootAlong({0, 200});
    rules().getField().moveBy(140);
    const Bird& bird = rules().getBird();
    ASSERT_TRUE(player.waitUntil([&] { return bird.isFlying(); }, 20));
    // The aim must point upwards, so the shot waits until the bird's ball is well above the
    // cannon.
    ASSERT_TRUE(player.waitUntil([&] { return bird.getBallPlace().y > kEggPhone.loadedPlace.y + 20; }));
    const int score = rules().getScore();
    shootAlong(bird.getBallPlace() + Vec2{0, 15} - kEggPhone.loadedPlace);
    ASSERT_TRUE(waitForReload());
    EXPECT_EQ(rules().getScore(), score + 50);
    EXPECT_EQ(player.countSounds("jumpBonus"), 1);
    ASSERT_TRUE(player.waitUntil([&] { return !bird.isFlying(); }));
    // A bird that gets away with its ball would have made this 4.
    EXPECT_EQ(rules().getColors(), 3);
}

TEST_F(GUIEggTest, TheHeightOfATouchDecidesWhatItDoes) {
    player.tap({240, 700});
    EXPECT_FALSE(rules().isShooting());

    // At this height a touch fires but does not start the clock, so after two seconds the shot is
    // still at the cannon. The touches near the arrow below do start it, and the reloads can
    // finish.
    player.tap({240, 600});
    player.wait(2);
    EXPECT_TRUE(rules().isShooting()) << "fired, but the game has not begun";
    EXPECT_EQ(rules().getShotPlace(), kEggPhone.loadedPlace);

    for (const Vec2 offset : {Vec2{0, 100}, {0, 0}, {150, 0}, {-150, 0}, {15, 0}, {50, -100}}) {
        player.tap(kEggPhone.arrowBase + offset);
        EXPECT_TRUE(rules().isShooting());
        EXPECT_TRUE(waitForReload());
    }

    // Letting go away from the button must still bring it back to full size; the wait gives it
    // time to do so.
    const BaseButton& back = *gui<GUIEgg>().getButton(GUIEgg::Button::Back);
    player.drag(back.getPosition(), {240, 400});
    player.wait(0.4f);
    EXPECT_FLOAT_EQ(back.getImage().getScale(), 1);
}

TEST_F(GUIEggTest, LeavingAtAnyMomentLeavesNothingForTheNextGame) {
    // Each moment leaves something different under way: a shot, a score and its effects, a bird, a
    // darkened row, or the end of the game.
    const std::function<bool()> moments[] = {
        [] { return rules().isShooting(); },
        [] { return rules().getScore() > 0; },
        [] { return rules().getBird().isFlying(); },
        [] { return !rules().getDangerLine().isRowLit(); },
        [] { return rules().getState() == EggState::Over; },
    };
    for (const auto& moment : moments) {
        // Gives the shot a group to eat, so that waiting for a score above zero succeeds.
        setTarget();
        shootAlong({0, 200});
        ASSERT_TRUE(player.waitUntil(moment, 60));
        player.pressBack();
        ASSERT_TRUE(player.isOnTop<GUILobby>());

        tour.open(player);
        EXPECT_TRUE(player.isOnTop<GUIEgg>());
        EXPECT_FALSE(rules().isShooting() || player.showsPicture("num_0.png"));
        expectEveryBallInPlace();
    }
}

TEST_F(GUIEggTest, TellsTheJavaSideOfBannersAndTheSiblingApp) {
    // Opening the game has already made calls, which would spoil the counts below.
    player.javaCalls.clear();
    player.tapButton(GUIEgg::Button::OtherApp);
    ASSERT_EQ(player.javaCalls.size(), 1u);
    EXPECT_NE(player.javaCalls[0].find(build::kEggPackageId), std::string::npos);

    gui<GUIResult>().showGUI(0, 0);
    player.pressBack();
    EXPECT_TRUE(player.isOnTop<GUIResult>());
    EXPECT_EQ(player.countJavaCalls("showAds(1)"), 1);
}

// Stands outside the fixture because it needs a player with its own window size, and the fixture's
// player has the usual one.
TEST(GUIEggOnAWideView, HasNoRoomForABanner) {
    Player player({.window = {600, 800}});
    findTour("egg").open(player);
    EXPECT_FALSE(player.showsPicture("blackLayer.png"));
    EXPECT_EQ(player.countJavaCalls("showAds(0)"), 2);
    player.tapButton(GUIEgg::Button::Back);
    EXPECT_TRUE(player.isOnTop<GUILobby>());
}
