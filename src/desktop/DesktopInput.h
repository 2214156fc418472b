#pragma once

#include "core/Namespace.h"
#include "engine/input/Input.h"

#include <SDL_events.h>

#include <deque>

namespace kavrin {

/// Turns the mouse and the keyboard into a phone's touches and keys.
class DesktopInput {
public:
    /// Maps a place in the window to the scene.
    using Locator = std::function<Vec2(Vec2)>;

    DesktopInput(Input& input, Locator toScene) : input(input), toScene(std::move(toScene)) {}

    void add(const SDL_Event& event) { pending.push_back(event); }
    void clear() { pending.clear(); }
    bool hasPending() const { return !pending.empty(); }

    /// Hands over one frame's share of the events, in order. No finger is as quick as a click, and the screens count
    /// on that: what follows a press or a release waits for the next frame.
    void deliver();

private:
    /// True when the game has had a press or a release.
    bool handle(const SDL_Event& event);
    bool handleButton(const SDL_MouseButtonEvent& event);
    bool handleKey(const SDL_KeyboardEvent& event);
    void paste();
    Vec2 locate(int x, int y) const;

    Input& input;
    Locator toScene;
    std::deque<SDL_Event> pending;
};

} // namespace kavrin
