/*
 * Queues SDL events and replays them to the game's Input as touches, keys, wheel turns and typed
 * text. Each call of deliver works through the queue until handle reports a press or release that
 * went to the game, and leaves the rest for later calls. Mouse positions pass through locate, so
 * Input receives them in scene coordinates.
 */
#include "desktop/DesktopInput.h"

#include <SDL.h>

#include <memory>

namespace kavrin {

namespace {

// The mouse acts as a single finger, so its presses, moves and releases must share this id.
constexpr int kMouseTouch = 0;

std::optional<Key> toKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_1:
        return Key::Digit1;
    case SDLK_2:
        return Key::Digit2;
    default:
        return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    // Under a layout without Latin letters, V is known only by its place.
    constexpr SDL_Keycode kLastAscii = 127;
    // On a Russian layout the V key yields a Cyrillic letter, above 127, so its position decides.
    // On a Latin layout the letter itself counts, wherever it sits.
    const bool isV = key.sym == SDLK_v || (key.sym > kLastAscii && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

void DesktopInput::deliver() {
    bool frameIsFull = false;
    // With a move, a press and a release queued, the first call hands over the move and the press,
    // and the next call the release.
    while (!frameIsFull && !pending.empty()) {
        frameIsFull = handle(pending.front());
        pending.pop_front();
    }
}

bool DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(event.button);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    case SDL_MOUSEMOTION:
        input.moveTouch(kMouseTouch, locate(event.motion.x, event.motion.y));
        return false;
    case SDL_MOUSEWHEEL:
        // A purely sideways scroll has no vertical part and is dropped.
        if (event.wheel.preciseY != 0)
            input.turnWheel(locate(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        return false;
    case SDL_TEXTINPUT:
        input.typeText(event.text.text);
        return false;
    default:
        return false;
    }
}

bool DesktopInput::handleButton(const SDL_MouseButtonEvent& event) {
    // Other buttons are ignored and do not use up the frame.
    if (event.button != SDL_BUTTON_LEFT)
        return false;
    const Vec2 location = locate(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONUP)
        input.endTouch(kMouseTouch, location);
    else
        input.beginTouch(kMouseTouch, location);
    return true;
}

bool DesktopInput::handleKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.type == SDL_KEYDOWN;
    // This comes before the check for repeats, so holding the paste keys pastes again and again.
    // Neither V nor Insert is in toKey, so the function then returns false and the frame goes on.
    if (pressed && isPaste(event.keysym))
        paste();
    const auto key = toKey(event.keysym);
    // A held Escape must not run back through every screen and quit.
    if (!key || (event.repeat && key != Key::Backspace))
        return false;
    if (pressed)
        input.pressKey(*key);
    else
        input.releaseKey(*key);
    return true;
}

void DesktopInput::paste() {
    // SDL hands over ownership of the clipboard text, which must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text)
        input.typeText(text.get());
}

Vec2 DesktopInput::locate(int x, int y) const {
    return toScene({static_cast<float>(x), static_cast<float>(y)});
}

} // namespace kavrin
