/*
 * Fills a recipe from the keys of a property list. If the list cannot be loaded the defaults stay,
 * and with a duration of 0 an emitter is finished from the start. Keys that follow a common
 * pattern go through the two helpers, the others are read by their full names.
 */
#include "engine/particles/ParticleRecipe.h"

#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace engine {

namespace {

/// Keeps a mistyped file from taking all memory.
constexpr int kMostParticles = 10000;
/// The destination blend factor "one", as OpenGL numbers it.
constexpr int kAdditiveDestination = 1;

// "speed" is read together with "speedVariance".
Varied readVaried(const PropertyList& list, const std::string& key) {
    return {list[key].asFloat(), list[key + "Variance"].asFloat()};
}

/// `moment` is "start" or "finish".
VariedLook readLook(const PropertyList& list, const std::string& moment, const std::string& rotationKey) {
    // Here the channel comes last, as in "startColorRed" and "startColorVarianceRed", so
    // readVaried() does not fit.
    const auto channel = [&](const char* name) {
        return Varied{list[moment + "Color" + name].asFloat(), list[moment + "ColorVariance" + name].asFloat()};
    };
    return {readVaried(list, moment + "ParticleSize"),
            readVaried(list, rotationKey),
            {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")}};
}

} // namespace

ParticleRecipe::ParticleRecipe(const std::string& file) {
    const std::optional<PropertyList> loaded = PropertyList::load(file);
    if (!loaded)
        return;
    const PropertyList& list = *loaded;

    picture = list["textureFileName"].asText();
    // A picture found beside the particle file wins; otherwise the name stays as the file gives
    // it.
    if (const std::string beside = assetBeside(file, picture); files().exists(beside))
        picture = beside;
    additive = list["blendFuncDestination"].asInt() == kAdditiveDestination;

    maxParticles = std::clamp(list["maxParticles"].asInt(), 0, kMostParticles);
    duration = list["duration"].asFloat();
    lifespan = readVaried(list, "particleLifespan");
    // The fallback rate keeps births and deaths level at maxParticles: 100 particles that live 2
    // seconds need 50 a second. It builds on the clamped count and the lifespan, so both are read
    // first. A mean lifespan of 0 gives no emission instead of a division by zero.
    emissionRate =
        list["emissionRate"].asFloat(lifespan.mean > 0 ? static_cast<float>(maxParticles) / lifespan.mean : 0);

    spread = {list["sourcePositionVariancex"].asFloat(), list["sourcePositionVariancey"].asFloat()};
    angle = readVaried(list, "angle");
    speed = readVaried(list, "speed");
    gravity = {list["gravityx"].asFloat(), list["gravityy"].asFloat()};
    radialAcceleration = {list["radialAcceleration"].asFloat(), list["radialAccelVariance"].asFloat()};
    tangentialAcceleration = {list["tangentialAcceleration"].asFloat(), list["tangentialAccelVariance"].asFloat()};
    drag = list["drag"].asFloat();

    // The rotation keys put the moment last, unlike those for size and colour, so they are passed
    // whole.
    first = readLook(list, "start", "rotationStart");
    last = readLook(list, "finish", "rotationEnd");
}

} // namespace engine
