// Lets the monkey loose on one game for longer than the tests do; scripts/monkey.sh runs it on all.

#include "support/Monkey.h"
#include "engine/base/Log.h"

#include <span>

int main(int argc, char** argv) try {
    const std::span words(argv, argc);
    if (words.size() != 4) {
        for (const Tour& tour : allTours())
            fmt::print("{}\n", tour.name);
        engine::logWarning("usage: kavrin_monkey GAME SEED FRAMES");
        return 2;
    }
    Monkey monkey(findTour(words[1]), std::stoul(words[2]));
    monkey.run(std::stol(words[3]));
    fmt::print("{} {}: {} frames\n", words[1], words[2], monkey.getFrames());
} catch (const std::exception& error) {
    engine::logWarning("{}", error.what());
    return 1;
}
