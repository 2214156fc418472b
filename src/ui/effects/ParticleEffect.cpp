#include "ui/effects/ParticleEffect.h"

#include "ui/LayerMgr.h"

namespace kavrin::ParticleEffect {

Ref<ParticleSystem> create(std::string_view file, Node* parent) {
    constexpr int kParticleTag = 42;
    auto system = (parent ? *parent : effectLayer()).add<ParticleSystem>(file);
    system->setTag(kParticleTag);
    system->setAdditive(true);
    return system;
}

} // namespace kavrin::ParticleEffect
