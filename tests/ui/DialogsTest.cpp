/*
 * Tests the question dialog, the result screen and the toast as a player meets them. The fixture's
 * ask opens a question whose buttons write their answer into a shared list, so a test can tell
 * which one closed it. Texts, pictures, sounds and the screen on top are read back from the
 * player, and waits let counting and moving run for a known time.
 */
#include "core/GameClient.h"
#include "support/Player.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"
#include "ui/Toast.h"

#include <gmock/gmock.h>

using namespace kavrin;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Dialogs : public testing::Test {
protected:
    void ask(std::string_view text, bool okOnly = false) {
        // Both callbacks keep only a view of the text, so it has to live until a button is
        // pressed, as literals do.
        gui<GUIDialog>().showGUI(
            text, [this, text] { answers.push_back("ok " + std::string(text)); }, okOnly,
            [this, text] { answers.push_back("cancel " + std::string(text)); });
        player.wait(0.5f);
    }

    Player player;
    std::vector<std::string> answers;
};

TEST_F(Dialogs, AQuestionClosesOnlyByItsButtons) {
    ask("first");
    EXPECT_NEAR(gui<GUIDialog>().getButton(GUIDialog::Button::Ok)->getPositionX(), 153.33f, 0.01f);
    player.pressBack();
    player.tap({10, 10});
    // Starts on Ok but is let go elsewhere, so it is no answer.
    player.drag({153, 327}, {10, 10});
    ASSERT_TRUE(player.isOnTop<GUIDialog>());

    player.tap({327, 327});
    EXPECT_FALSE(player.isOnTop<GUIDialog>());
    EXPECT_THAT(answers, ElementsAre("cancel first"));
    EXPECT_THAT(player.sounds, ElementsAre("ButtonClick"));
}

TEST_F(Dialogs, ANewQuestionReplacesTheOpenOne) {
    ask("first");
    ask("second", true);
    // With Ok alone the place of Cancel is dead, and Ok moves to the middle: (153 + 327) / 2 =
    // 240.
    player.tap({327, 327});
    EXPECT_TRUE(player.showsText("second"));
    player.tap({240, 327});
    EXPECT_THAT(answers, ElementsAre("ok second"));
    EXPECT_FALSE(player.isOnTop<GUIDialog>());
}

TEST_F(Dialogs, AQuestionClosesItselfWhenAResultHasOpenedMeanwhile) {
    ask("first");
    gui<GUIResult>().showGUI(1, 2);
    player.tap({153, 327});
    EXPECT_FALSE(gui<GUIDialog>().isShown());
    EXPECT_TRUE(player.isOnTop<GUIResult>());
}

TEST_F(Dialogs, ARewardIsAnnounced) {
    game->onReward(1);
    EXPECT_THAT(player.getTexts(), Contains(testing::HasSubstr("3")));
    EXPECT_TRUE(player.isOnTop<GUIDialog>());
}

TEST_F(Dialogs, TheResultCountsUpAndCelebratesOnlyABest) {
    gui<GUIResult>().showGUI(35, 120);
    player.wait(0.32f);
    // Both numbers climb in step: at about 15 % of the way, 35 shows 5 and 120 shows 18.
    EXPECT_TRUE(player.showsText("5") && player.showsText("18"));
    player.wait(1.7f);
    EXPECT_TRUE(player.showsText("35") && player.showsText("120"));
    EXPECT_TRUE(player.showsPicture("iconGameOver.png"));
    EXPECT_FALSE(player.showsPicture("iconNewBest.png"));

    // A score of 0 equals the best of 0 and so counts as a new best.
    gui<GUIResult>().showGUI(0, 0);
    player.wait(2.1f);
    EXPECT_FALSE(player.showsText("35") || player.showsText("120"));
    EXPECT_TRUE(player.showsPicture("iconCongrat.png") && player.showsPicture("iconNewBest.png"));
    EXPECT_THAT(player.sounds, ElementsAre("Lose", "Win"));
}

TEST_F(Dialogs, TheResultSurvivesAnInterruptedShowAndADoublePress) {
    gui<GUIResult>().showGUI(1, 2);
    player.wait(2);
    const BaseButton& newGame = *gui<GUIResult>().getButton(GUIResult::Button::NewGame);
    const Vec2 place = newGame.getPosition();

    gui<GUIResult>().showGUI(1, 2);
    player.wait(0.1f);
    // Cuts the entrance short after 0.1; the button still has to end where it stood before.
    gui<GUIResult>().showGUI(1, 2);
    player.wait(2);
    EXPECT_EQ(newGame.getPosition(), place);

    player.tapButton(GUIResult::Button::NewGame);
    player.tapButton(GUIResult::Button::NewGame);
    player.wait(0.6f);
    EXPECT_FALSE(player.isOnTop<GUIResult>());
    EXPECT_EQ(player.countJavaCalls("showAdsFull()"), 1);
}

TEST_F(Dialogs, ANewToastStartsTheTimeOver) {
    Toast::makeToast(2, "one");
    player.wait(0.5f);
    Toast::makeToast(2, "two");
    // This is 2.7 after the first toast: counted from there, the time of 2 would be long over.
    player.wait(2.2f);
    EXPECT_FALSE(player.showsText("one"));
    EXPECT_TRUE(player.showsText("two"));
    player.wait(0.2f);
    EXPECT_FALSE(player.showsText("two"));
}

} // namespace
