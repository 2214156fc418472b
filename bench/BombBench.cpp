#include "core/Keys.h"
#include "engine/scene/Stage.h"
#include "support/BombMoves.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace kavrin;

namespace {

constexpr int kLargestLevel = 3;
/// The opening wave, and then an explosion up to its last uncovered bomb.
constexpr int kOpeningFrames = 60;
constexpr int kExplosionFrames = 300;

/// The largest board through its busiest moments, each frame updated and batched.
void largestBombBoard(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Player player({.prepare = [] { store(keys::showHelpBomb, false); }});
    openBombFinder(player);

    int frame = 0;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame == 0)
            startBombLevel(player, kLargestLevel);
        if (frame == kOpeningFrames)
            tapBombCell(player, findBombCells(true).front());
        frame = (frame + 1) % (kOpeningFrames + kExplosionFrames);

        const auto start = Clock::now();
        stage().tick(Player::kFrameTime);
        drawCalls = std::max(drawCalls, stage().render().getBatches().size());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(largestBombBoard)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
