/*
 * Simulates particles in steps. Each advance() moves the living ones, adds newborns for the part
 * of the step in which the emitter is active, and then removes those that have reached their
 * lifespan. Newborns first move in the next step. All randomness comes from one seeded generator,
 * so the same recipe, seed and steps repeat the same run.
 */
#include "engine/particles/ParticleEmitter.h"

namespace engine {

ParticleLook Particle::getLook() const {
    // Stays below 1 for particles in the emitter's list. One that draws a lifespan of 0 is removed
    // by the advance() that created it, before this division.
    const float share = age / lifespan;
    ParticleLook look{mix(first.size, last.size, share), mix(first.rotation, last.rotation, share), {}};
    for (std::size_t i = 0; i < look.channels.size(); ++i)
        look.channels[i] = mix(first.channels[i], last.channels[i], share);
    return look;
}

ParticleEmitter::ParticleEmitter(ParticleRecipe recipe, std::uint32_t seed) : recipe(std::move(recipe)), random(seed) {}

void ParticleEmitter::advance(float seconds, Vec2 position) {
    for (Particle& particle : particles)
        move(particle, seconds);
    // Emission is cut at the end of the duration: at 1.9 of 2 seconds, a step of 0.25 emits for
    // 0.1.
    if (isEmitting())
        emit(recipe.duration < 0 ? seconds : std::min(seconds, recipe.duration - elapsed), position);
    elapsed += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

void ParticleEmitter::emit(float seconds, Vec2 position) {
    const auto room = static_cast<float>(recipe.maxParticles - std::ssize(particles));
    // Fractions carry over: 30 a second over 0.05 seconds earns 1.5, so one is born and 0.5 stays
    // for the next step. The cap keeps to maxParticles and lets no debt build up while there is no
    // room.
    for (owed = std::min(owed + recipe.emissionRate * seconds, room); owed >= 1; --owed)
        particles.push_back(createParticle(position));
}

Particle ParticleEmitter::createParticle(Vec2 position) {
    Particle particle;
    particle.birthplace = position;
    particle.offset = {draw(Varied{0, recipe.spread.x}), draw(Varied{0, recipe.spread.y})};
    const float angle = radians(draw(recipe.angle));
    particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * draw(recipe.speed);
    particle.radialAcceleration = draw(recipe.radialAcceleration);
    particle.tangentialAcceleration = draw(recipe.tangentialAcceleration);
    particle.lifespan = draw(recipe.lifespan);
    particle.first = draw(recipe.first);
    particle.last = draw(recipe.last);
    // Asks the recipe, because draw() has already raised a negative size to 0.
    if (recipe.last.size.mean < 0)
        particle.last.size = particle.first.size;
    return particle;
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
    const float distance = particle.offset.length();
    // At its birthplace a particle has no outward direction, so only gravity pulls it.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
    const Vec2 acceleration = recipe.gravity + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The exponential makes the damping over two half steps equal that of one whole step.
    particle.velocity = (particle.velocity + acceleration * seconds) * std::exp(-recipe.drag * seconds);
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

float ParticleEmitter::draw(Varied value) {
    // The variance is half the width of the range: mean 10 and variance 3 give 7 to 13.
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(random);
}

ParticleLook ParticleEmitter::draw(const VariedLook& look) {
    ParticleLook drawn{std::max(0.0f, draw(look.size)), draw(look.rotation), {}};
    for (std::size_t i = 0; i < drawn.channels.size(); ++i)
        drawn.channels[i] = std::clamp(draw(look.channels[i]), 0.0f, 1.0f);
    return drawn;
}

} // namespace engine
