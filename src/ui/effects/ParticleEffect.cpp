#include "ui/effects/ParticleEffect.h"

#include "core/Hush.h"
#include "ui/LayerMgr.h"

namespace kavrin::ParticleEffect {

Ref<ParticleSystem> create(std::string_view file, Node* parent) {
    constexpr int kParticleTag = 42;
    // A hushed one is made for its caller to set up, but never joins the scene.
    auto system =
        Hush::isOn() ? make<ParticleSystem>(file) : (parent ? *parent : effectLayer()).add<ParticleSystem>(file);
    system->setTag(kParticleTag);
    system->setAdditive(true);
    return system;
}

} // namespace kavrin::ParticleEffect
