/*
 * Times the stage's tick alone: a hundred looping effects sit under the root and nothing is
 * rendered, so drawing costs are left out.
 */
#include "engine/base/Service.h"
#include "engine/scene/Stage.h"
#include "skeleton/SkeletalEffects.h"

#include <benchmark/benchmark.h>

namespace kavrin {
namespace {

constexpr int kArmatures = 100;

/// One frame of a hundred armatures that loop the same effect.
void advanceArmatures(benchmark::State& state, const char* effect, const char* animation) {
    for (int count = 0; count < kArmatures; ++count)
        addEffect(stage().getRoot(), effect)->gotoAndPlay(animation, -1, -1, 0);
    for ([[maybe_unused]] auto frame : state)
        stage().tick(stage().getFrameInterval());
    // The library may call this function several times to settle its iteration count, so the
    // effects of one call must not stay for the next.
    shutDownServices();
}

BENCHMARK_CAPTURE(advanceArmatures, light, "tile_light", "run")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(advanceArmatures, chest, "Chest", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(advanceArmatures, fireworks, "fire_work", "run")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavrin
