#pragma once

#include "support/Tour.h"

#include <random>

/// Plays one game of the real application with no respect: sensible moves mixed with stray taps, drags, holds, second
/// fingers, keys, Back, the background and restarts, at random moments. The same seed plays the same way.
class Monkey {
public:
    Monkey(const Tour& game, unsigned seed);

    /// Throws, with its last deeds, when a best score falls or the game can no longer be played or left.
    void run(long frameCount);
    long getFrames() const { return frames; }

private:
    struct Deed {
        const char* name;
        int weight;
        void (Monkey::*act)();
    };

    void doSomething();
    void makeMove();
    void playAWhile();
    void tapAnywhere();
    void tapAButton();
    void drag();
    void hold();
    void useFinger();
    void useKeysAndWheel();
    void pressBack();
    void visitBackground();
    void restart();

    void liftFingers();
    bool isInGame() const;
    void returnToGame();
    void closeOverlays();
    void checkBests();
    void checkAlive();
    [[noreturn]] void fail(const std::string& what) const;

    int below(int limit);
    engine::Vec2 anyPlace();

    const Tour& tour;
    std::mt19937 random;
    Player player;
    long frames = 0;
    std::array<bool, 2> fingerDown{};
    std::map<std::string, int> bests;
    std::vector<std::string> lastDeeds;
};
