/*
 * Places an emitter in the scene: advance() feeds it the node's position, and draw() turns each
 * particle into a small picture. Birthplaces are in the parent's space, so particles already born
 * stay behind when the node moves. A finished system takes itself out of its parent.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/files/AssetCache.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

/// Makes each system differ from the last, and each run repeat the last.
struct ParticleSeeds {
    std::mt19937 next;
};

std::array<Varied, 4> exactChannels(Color color) {
    const auto exactly = [](std::uint8_t channel) { return Varied{static_cast<float>(channel) / 255, 0}; };
    return {exactly(color.r), exactly(color.g), exactly(color.b), exactly(color.a)};
}

Color colorOf(const ParticleLook& look) {
    const auto& [red, green, blue, alpha] = look.channels;
    return {toChannel(red * 255), toChannel(green * 255), toChannel(blue * 255), toChannel(alpha * 255)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view plistFile)
    : emitter(*cachedAsset<ParticleRecipe>(plistFile), static_cast<std::uint32_t>(service<ParticleSeeds>().next())) {
    if (const std::string& file = emitter.getRecipe().picture; !file.empty())
        picture = pictureFile(file);
    setTicking(true);
}

// Changes the emitter's own copy of the recipe, so other systems from the same file keep their
// colours. Newborns get these colours without variance.
void ParticleSystem::setColors(Color start, Color end) {
    emitter.getRecipe().first.channels = exactChannels(start);
    emitter.getRecipe().last.channels = exactChannels(end);
}

void ParticleSystem::advance(float seconds) {
    emitter.advance(seconds, getPosition());
    // Stands last, since leaving the parent may release the last reference to this system.
    if (emitter.isFinished())
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    const Material material{picture.texture.get(), emitter.getRecipe().additive ? kBlendAdditive : kBlendNormal,
                            nullptr};
    // Takes birthplaces from the parent's space into this node's own, where `toScene` starts.
    // Offsets are added after that and so follow the node's own axes.
    const Transform fromParent = getTransform().inverted();
    for (const Particle& particle : emitter.getParticles()) {
        const ParticleLook look = particle.getLook();
        // The negated sine makes positive rotations clockwise. At 90 degrees and size 4, `across`
        // is (0, -4) and the other axis (4, 0). The unit square drawn below is centred on the
        // origin, so a particle turns about its middle.
        const Vec2 across = Vec2{std::cos(radians(look.rotation)), -std::sin(radians(look.rotation))} * look.size;
        const Transform place{across, {-across.y, across.x}, fromParent.apply(particle.birthplace) + particle.offset};
        renderer.drawPicture(material, picture, toScene * place, {-0.5f, -0.5f, 1, 1}, colorOf(look) * shown);
    }
}

} // namespace engine
