#pragma once

#include "engine/particles/ParticleRecipe.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

/// One speck in flight.
struct Particle {
    /// Where the emitter stood when it was born.
    Vec2 birthplace;
    /// From the birthplace.
    Vec2 offset;
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float age = 0;
    float lifespan = 0;
    ParticleLook first;
    ParticleLook last;

    ParticleLook getLook() const;
};

/// Gives birth to particles, moves them and lets them die, as a recipe says. It draws nothing.
class ParticleEmitter {
public:
    ParticleEmitter(ParticleRecipe recipe, std::uint32_t seed);

    /// Changes hold for the particles born from then on.
    ParticleRecipe& getRecipe() { return recipe; }
    const std::vector<Particle>& getParticles() const { return particles; }

    /// `position` is where the emitter stands now.
    void advance(float seconds, Vec2 position);
    bool isFinished() const { return !isEmitting() && particles.empty(); }

private:
    bool isEmitting() const { return recipe.duration < 0 || elapsed < recipe.duration; }
    void emit(float seconds, Vec2 position);
    Particle createParticle(Vec2 position);
    void move(Particle& particle, float seconds) const;
    float draw(Varied value);
    ParticleLook draw(const VariedLook& look);

    ParticleRecipe recipe;
    std::minstd_rand random;
    std::vector<Particle> particles;
    float elapsed = 0;
    /// The part of a particle that the rate has earned and that is not born yet.
    float owed = 0;
};

} // namespace engine
