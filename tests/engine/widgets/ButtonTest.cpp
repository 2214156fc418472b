/*
 * Sends touches to a button whose callback counts clicks, and checks which sequences click, how a
 * press looks and what may happen during one. The button is 100 by 40 around kInside, so it spans
 * x 50 to 150 and kOutside misses it.
 */
#include "engine/widgets/Button.h"

#include "support/Canvas.h"
#include "support/StageRig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 kInside{100, 100};
constexpr Vec2 kOutside{200, 100};

class ButtonTest : public testing::Test, public StageRig {
protected:
    ButtonTest() { button->setPosition(kInside); }

    int clicks = 0;
    Ref<Button> button = root.add<Button>(whitePicture(100, 40), [this] { ++clicks; });
};

TEST_F(ButtonTest, ClicksOnceForATouchThatBeginsAndEndsOnIt) {
    input.beginTouch(0, kOutside);
    input.endTouch(0, kInside);
    input.beginTouch(0, kInside);
    input.endTouch(0, kOutside);
    EXPECT_EQ(clicks, 0);

    input.beginTouch(1, kInside);
    // The tap falls within the press of touch 1, and the two together make one click.
    tap(kInside);
    input.endTouch(1, kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnInterruptedPressNeitherClicksNorSticks) {
    const std::function<void()> interruptions[] = {[&] { input.cancelTouches(); }, [&] { button->setVisible(false); },
                                                   [&] { button->removeFromParent(); }};
    for (const auto& interrupt : interruptions) {
        clicks = 0;
        input.beginTouch(0, kInside);
        interrupt();
        input.endTouch(0, kInside);
        EXPECT_EQ(clicks, 0);

        button->setVisible(true);
        if (!button->getParent())
            root.addChild(button);
        // A full tap after each interruption shows that no half-finished press is left to block
        // the button.
        tap(kInside);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ButtonTest, SinksWhileTheFingerIsOnIt) {
    // Lies 2 points inside the right edge at 150, so a pressed button no longer reaches it.
    const Vec2 rim{148, 100};
    Canvas canvas;
    input.beginTouch(0, kInside);
    EXPECT_EQ(canvas.colorAt(rim), kBlack);
    input.moveTouch(0, kOutside);
    EXPECT_EQ(canvas.colorAt(rim), kWhite);
}

TEST_F(ButtonTest, AClickMayDestroyTheButton) {
    root.add<Button>(button->getPicture(), [this] {
        root.removeAllChildren();
        // Runs after the button has left the stage, so the callback and its captured pointer must
        // outlive the removal.
        ++clicks;
    });
    tap({1, 1});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
