/*
 * Feeds SDL events to DesktopInput and checks what a scene hears of them, frame by frame. The
 * fixture's scene writes what it hears into one string, heard. Events queue up through add(), and
 * frames() delivers them and cuts the string at the end of each frame. The expected lists
 * therefore show both the order of events and which of them share a frame.
 */
#include "desktop/DesktopInput.h"

#include "engine/scene/Stage.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace kavrin {
namespace {

using testing::ElementsAre;

class DesktopInputTest : public testing::Test {
protected:
    DesktopInputTest() {
        const auto scene = make<Node>();
        InputListener& listener = scene->listen();
        listener.touchBegan = [this](const Touch& touch) { return note("began", touch.location); };
        listener.touchMoved = [this](const Touch& touch) { note("moved", touch.location); };
        listener.touchEnded = [this](const Touch& touch) { note("ended", touch.location); };
        listener.wheelTurned = [this](Vec2 at, float steps) { return note(fmt::format("wheel {}", steps), at); };
        listener.keyPressed = [this](Key key) { heard += key == Key::Back ? "back;" : "key;"; };
        listener.keyReleased = [this](Key) { heard += "up;"; };
        listener.textTyped = [this](std::string_view text) { heard += fmt::format("{};", text); };
        stage().runScene(scene);
    }

    // Returns true so that the listeners for touches and the wheel can pass it on as their own
    // answer.
    bool note(std::string_view what, Vec2 at) {
        heard += fmt::format("{} {},{};", what, at.x, at.y);
        return true;
    }

    void button(Uint32 type, Uint8 which, int x) {
        SDL_Event event{type};
        event.button.button = which;
        event.button.x = x;
        input.add(event);
    }

    void move(int x) {
        SDL_Event event{SDL_MOUSEMOTION};
        event.motion.x = x;
        input.add(event);
    }

    void key(Uint32 type, SDL_Keycode code, bool repeat = false, Uint16 modifiers = 0) {
        SDL_Event event{type};
        event.key.keysym = {SDL_SCANCODE_UNKNOWN, code, modifiers, 0};
        event.key.repeat = repeat;
        input.add(event);
    }

    /// What the scene hears in each frame, until one brings nothing.
    std::vector<std::string> frames() {
        std::vector<std::string> all;
        // Taking the text also empties it, so the next frame starts blank. A frame in which
        // nothing is heard ends the loop, even if events were still waiting.
        for (input.deliver(); !heard.empty(); input.deliver())
            all.push_back(std::exchange(heard, {}));
        return all;
    }

    // Doubles x and turns y upside down, so an event at 2,0 is heard at 4,800. A place passed on
    // unconverted would show at once.
    DesktopInput input{stage().getInput(), [](Vec2 place) { return Vec2{place.x * 2, 800 - place.y}; }};
    std::string heard;
};

TEST_F(DesktopInputTest, OnlyTheLeftButtonTouchesAndItsReleaseWaitsAFrame) {
    // No button is down yet, so this move is not heard.
    move(1);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 2);
    move(3);
    // The press at 2 has a frame to itself. This release waits for the next one together with the
    // move before it, and the second press waits for a third.
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 4);
    EXPECT_THAT(frames(), ElementsAre("began 4,800;", "moved 6,800;ended 6,800;", "began 8,800;"));
}

TEST_F(DesktopInputTest, BackspaceRepeatsButEscapeDoesNot) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // A repeat of Escape is dropped, since holding the key would otherwise go back several times.
    // Backspace repeats below, to erase more than one letter.
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    key(SDL_KEYUP, SDLK_ESCAPE);
    // A key the game has no use for brings nothing, and does not use up a frame either, or
    // frames() would stop before the Backspace.
    key(SDL_KEYDOWN, SDLK_F5);
    key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    EXPECT_THAT(frames(), ElementsAre("back;", "up;", "key;"));
}

TEST_F(DesktopInputTest, TypesPastesAndScrolls) {
    // The clipboard needs a video driver, and this one works without a display. The override
    // priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_SetClipboardText("Ваня");

    SDL_Event text{SDL_TEXTINPUT};
    SDL_strlcpy(text.text.text, "Đ", sizeof text.text.text);
    input.add(text);
    // A plain V types nothing, because letters arrive as text events. With Ctrl held it pastes the
    // clipboard.
    key(SDL_KEYDOWN, SDLK_v);
    key(SDL_KEYDOWN, SDLK_v, false, KMOD_LCTRL);
    SDL_Event wheel{SDL_MOUSEWHEEL};
    // The whole steps say -1 and the precise ones -1.5. The precise number has to reach the scene.
    wheel.wheel = {SDL_MOUSEWHEEL, 0, 0, 0, 0, -1, 0, 0, -1.5f, 10, 20};
    input.add(wheel);

    EXPECT_THAT(frames(), ElementsAre("Đ;Ваня;wheel -1.5 20,780;"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace kavrin
