#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays a particle file at the node's position and leaves its parent when the last particle is spent. Particles stay
/// behind when the node moves. Their chance is their own: they take nothing from the C library's generator.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view plistFile);

    void setPicture(Picture shown) { picture = std::move(shown); }
    const Picture& getPicture() const { return picture; }
    void setAdditive(bool on) { emitter.getRecipe().additive = on; }
    /// Every particle born from now on goes from exactly `start` to exactly `end`, alpha included.
    void setColors(Color start, Color end);

    /// For an owner that has switched the ticking off to keep the time itself.
    void advance(float seconds);

protected:
    void onFrame(float dt) override { advance(dt); }
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;

private:
    ParticleEmitter emitter;
    Picture picture;
};

} // namespace engine
