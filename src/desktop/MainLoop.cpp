#include "desktop/MainLoop.h"

#include "app/Application.h"
#include "desktop/FramePacer.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <thread>

namespace kavrin {

namespace {

/// Not every video driver wakes up for a signal.
constexpr int kBackgroundPollMs = 250;

bool isPlaying() {
    return !stage().isQuitting() && !stage().isPaused();
}

} // namespace

MainLoop::MainLoop(Application& application, Window& window)
    : application(application), window(window),
      input(stage().getInput(), [&window](Vec2 place) { return window.toScene(place); }),
      // The calls marked come between frames, where no screen is halfway through anything.
      watch([&application] { application.storeEveryGame(); }) {}

void MainLoop::run() {
    SDL_GL_SetSwapInterval(1);
    while (!stage().isQuitting()) {
        if (stage().isPaused())
            waitInBackground();
        else
            runInForeground();
    }
}

void MainLoop::runInForeground() {
    const float interval = stage().getFrameInterval();
    FramePacer pacer(interval, FramePacer::Clock::now());
    while (isPlaying()) {
        std::this_thread::sleep_until(pacer.getNextTick());
        pollEvents();
        for (int ticks = pacer.takeTicks(FramePacer::Clock::now()); ticks > 0 && isPlaying(); --ticks)
            tick(interval);
        if (isPlaying()) {
            const DisplayWatch::Call call(watch);
            window.present();
        }
    }
}

void MainLoop::waitInBackground() {
    {
        const DisplayWatch::Call call(watch);
        SDL_WaitEventTimeout(nullptr, kBackgroundPollMs);
    }
    pollEvents();
}

void MainLoop::pollEvents() {
    for (SDL_Event event; poll(event);) {
        if (event.type == SDL_QUIT) {
            deliverAll();
            stage().quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            setMinimised(SDL_GetWindowFlags(window.getHandle()) & SDL_WINDOW_MINIMIZED);
        } else if (!stage().isPaused()) {
            input.add(event);
        }
    }
}

bool MainLoop::poll(SDL_Event& event) {
    const DisplayWatch::Call call(watch);
    return SDL_PollEvent(&event) != 0;
}

// A tap just before a quit or a minimise is the player's last word on the game, and goes in before the game is left.
void MainLoop::deliverAll() {
    const float interval = stage().getFrameInterval();
    while (input.hasPending() && isPlaying())
        tick(interval);
}

void MainLoop::tick(float interval) {
    input.deliver();
    stage().tick(interval);
    rest.afterFrame();
}

void MainLoop::setMinimised(bool minimised) {
    if (minimised == stage().isPaused())
        return;
    if (minimised) {
        deliverAll();
        // Should the game have quit on the way, the rest goes unheard.
        input.clear();
        application.enterBackground();
    } else {
        application.enterForeground();
    }
}

} // namespace kavrin
