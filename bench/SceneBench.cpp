/*
 * Times one tick and one render with two thousand sprites in endless motion, and reports the draw
 * calls of the last frame. Loading and building come before the timed loop.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Service.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

using namespace engine;

namespace {

/// One frame, updated and batched, of sprites from one sheet that all move.
void movingSprites(benchmark::State& state) {
    spriteSheets().load("480_800/texture.plist");
    for (int i = 0; i < state.range(0); ++i) {
        const auto sprite = stage().getRoot().add<Sprite>(sheetFrame(fmt::format("lineBall_0_{}.png", i % 9)));
        const Vec2 reach{static_cast<float>(i % 480), static_cast<float>(i % 800)};
        // The way back cancels the way out, so sprites don't drift however many frames run. Sprite
        // 500 shows picture 5 and swings by (20, 500).
        sprite->runAction(forever(sequence(sineInOut(moveBy(1, reach)), moveBy(1, -reach))));
    }
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        stage().tick(1.0f / 60);
        drawCalls = stage().render().getBatches().size();
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    shutDownServices();
}
BENCHMARK(movingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
