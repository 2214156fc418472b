#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <string>

namespace engine {

/// A value that each particle draws for itself, evenly within `variance` of `mean`.
struct Varied {
    float mean = 0;
    float variance = 0;
};

/// How a particle appears at one moment.
template <class Value>
struct Look {
    Value size{};
    Value rotation{};
    /// Red, green, blue and alpha, 0 to 1.
    std::array<Value, 4> channels{};
};

using ParticleLook = Look<float>;
using VariedLook = Look<Varied>;

/// What a particle file says. Lengths are in points, times in seconds, angles in degrees.
struct ParticleRecipe {
    ParticleRecipe() = default;
    /// Reads a property list. An unusable one is reported missing and emits nothing.
    explicit ParticleRecipe(const std::string& file);

    std::string picture;
    bool additive = false;

    int maxParticles = 0;
    /// How long it emits; for ever when negative.
    float duration = 0;
    /// Particles a second.
    float emissionRate = 0;
    Varied lifespan;

    /// How far from the emitter a particle may be born.
    Vec2 spread;
    /// Anticlockwise from the x axis.
    Varied angle;
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    float drag = 0;

    VariedLook first;
    /// A negative size keeps the first one.
    VariedLook last;
};

} // namespace engine
