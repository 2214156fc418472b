/*
 * Drives a text box with simulated taps, keys and typed text, then checks the text it holds and
 * the pixels it draws. Each test gets a new, empty box from the fixture. Typing reaches the box
 * only while it has the keyboard, which a test gives it by a tap or by setFocused.
 */
#include "engine/widgets/TextBox.h"

#include "support/Canvas.h"
#include "support/StageRig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TextBoxTest : public testing::Test, public StageRig {
protected:
    TextBoxTest() { box->setPosition(200, 100); }

    Ref<TextBox> box = root.add<TextBox>(Size{200, 40}, Picture{}, kFont, 25);
};

TEST_F(TextBoxTest, TakesTypingOnlyWhileItHasTheKeyboard) {
    const std::function<void()> waysOut[] = {[&] { input.pressKey(Key::Enter); },
                                             [&] {
                                                 tap({400, 400});
                                             },
                                             [&] { stage().runScene(box); }};
    input.typeText("x");
    // Each round may add one "a". After leaving, a box that still listened would take the "x",
    // lose it to the first Backspace and lose the "a" to the second, so "aaa" proves that neither
    // typing nor deleting arrived.
    for (const auto& leave : waysOut) {
        tap(box->getPosition());
        input.typeText("a");
        leave();
        input.typeText("x");
        input.pressKey(Key::Backspace);
        input.pressKey(Key::Backspace);
    }
    EXPECT_EQ(box->getText(), "aaa");
}

TEST_F(TextBoxTest, EditsWholeLettersAndCleansWhatIsPasted) {
    box->setFocused(true);
    input.pressKey(Key::Backspace);
    input.typeText("Việ");
    input.pressKey(Key::Backspace);
    // Line breaks and the tab are dropped, while the invalid byte 0xff becomes U+FFFD.
    input.typeText(" Я\r\n\t\xff");
    EXPECT_EQ(box->getText(), "Vi Я\uFFFD");
}

TEST_F(TextBoxTest, ALongTextIsKeptWholeAndShowsItsEndInsideTheBox) {
    const std::string text = std::string(5000, 'W') + "    ";
    box->setFocused(true);
    input.typeText(text);
    EXPECT_EQ(box->getText(), text);

    const Image image = Canvas().capture();
    const auto hasInk = [&image](int left, int right) {
        return std::any_of(&image.pixels[700 * image.width + left], &image.pixels[700 * image.width + right],
                           [](Color pixel) { return pixel != kBlack; });
    };
    // The box spans x 100 to 300. Ink right after its left edge and a blank stretch at 268 to 286,
    // where the four trailing spaces fall, show that the end of the text is in view.
    EXPECT_FALSE(hasInk(0, 110));
    EXPECT_TRUE(hasInk(110, 130));
    EXPECT_FALSE(hasInk(268, 286));
    EXPECT_FALSE(hasInk(291, 480));
}

} // namespace
} // namespace engine
