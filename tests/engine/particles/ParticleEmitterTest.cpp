/*
 * Emitters are advanced in steps of 1/64 s, which a float holds exactly, so that counts and ages
 * come out without rounding.
 */
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

ParticleRecipe steadyRecipe() {
    ParticleRecipe recipe;
    recipe.maxParticles = 100;
    recipe.duration = 1;
    recipe.emissionRate = 16;
    recipe.lifespan = {2, 0};
    return recipe;
}

void run(ParticleEmitter& emitter, int sixtyFourths) {
    for (int i = 0; i < sixtyFourths; ++i)
        emitter.advance(1.0f / 64, {});
}

// At 16 a second one particle appears every 4 steps: 8 after 32 steps, and 16 when the second of
// emission ends. The last one lives 2 s more, so the emitter finishes at step 192 = 32 + 96 + 63 +
// 1, not one step sooner.
TEST(ParticleEmitter, EmitsAtItsRateForItsDurationAndFinishesWithTheLastParticle) {
    ParticleEmitter emitter(steadyRecipe(), 1);
    run(emitter, 32);
    EXPECT_EQ(emitter.getParticles().size(), 8u);
    run(emitter, 96);
    EXPECT_EQ(emitter.getParticles().size(), 16u);
    run(emitter, 63);
    EXPECT_FALSE(emitter.isFinished());
    run(emitter, 1);
    EXPECT_TRUE(emitter.isFinished());
}

TEST(ParticleEmitter, ABurstShorterThanAFrameIsWholeVariedAndWithinTheLimit) {
    ParticleRecipe recipe = steadyRecipe();
    recipe.duration = 0.001f;
    // 0.001 s at this rate asks for a million particles in one frame, and `maxParticles` holds
    // them to 100.
    recipe.emissionRate = 1e9f;
    recipe.speed = {100, 20};
    ParticleEmitter emitter(recipe, 1);
    run(emitter, 1);

    ASSERT_EQ(emitter.getParticles().size(), 100u);
    const auto [slowest, fastest] =
        std::ranges::minmax(emitter.getParticles(), {}, [](const Particle& each) { return each.velocity.x; });
    EXPECT_NEAR(slowest.velocity.x, 82, 2);
    EXPECT_NEAR(fastest.velocity.x, 118, 2);
}

TEST(ParticleEmitter, AParticleFliesUnderGravityAndChangesItsLook) {
    ParticleRecipe recipe = steadyRecipe();
    recipe.emissionRate = 64;
    recipe.angle = {90, 0};
    recipe.speed = {100, 0};
    recipe.gravity = {40, -100};
    recipe.first = {{10, 0}, {0, 0}, {{{1, 0}, {0, 0}, {0, 0}, {1, 0}}}};
    // A last size of -1 means that the first size is kept, which is why it is still 10 halfway.
    recipe.last = {{-1, 0}, {90, 0}, {{{0, 0}, {1, 0}, {0, 0}, {1, 0}}}};
    ParticleEmitter emitter(recipe, 1);
    // The first particle appears after one step, so after 65 it is exactly 1 s old, half its life.
    // Gravity has moved it by 40 / 2 = 20 across, and 100 - 100 / 2 = 50 up.
    run(emitter, 65);

    const Particle& oldest = emitter.getParticles().front();
    EXPECT_NEAR(oldest.offset.x, 20, 1);
    EXPECT_NEAR(oldest.offset.y, 50, 1);
    EXPECT_EQ(oldest.getLook().size, 10);
    EXPECT_EQ(oldest.getLook().rotation, 45);
    EXPECT_EQ(oldest.getLook().channels, (std::array{0.5f, 0.5f, 0.0f, 1.0f}));
}

} // namespace
} // namespace engine
