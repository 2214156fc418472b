#include "ui/effects/ParticleEffect.h"

#include "core/Hush.h"
#include "ui/LayerMgr.h"

namespace kavrin::ParticleEffect {

namespace {

constexpr int kParticleTag = 42;

} // namespace

Ref<ParticleSystem> create(std::string_view file, Node* parent) {
    // A hushed one is made for its caller to set up, but never joins the scene.
    auto system =
        Hush::isOn() ? make<ParticleSystem>(file) : (parent ? *parent : effectLayer()).add<ParticleSystem>(file);
    system->setTag(kParticleTag);
    system->setAdditive(true);
    return system;
}

void clearAll() {
    if (!layerMgr)
        return;
    // A copy, since each removal changes the list.
    const std::vector<Ref<Node>> children = effectLayer().getChildren();
    for (const Ref<Node>& child : children)
        if (child->getTag() == kParticleTag)
            child->removeFromParent();
}

} // namespace kavrin::ParticleEffect
