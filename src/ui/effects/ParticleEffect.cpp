#include "ui/effects/ParticleEffect.h"

#include "core/Hush.h"
#include "engine/scene/Stage.h"
#include "ui/LayerMgr.h"

namespace kavrin::ParticleEffect {

namespace {

constexpr int kParticleTag = 42;

} // namespace

Ref<ParticleSystem> create(std::string_view file, Node* parent) {
    Ref<ParticleSystem> system;
    if (Hush::isOn()) {
        // A hushed one is made for its caller to set up, but never joins the scene. Nothing else owns it, so it is held
        // until the next frame: a caller that keeps only a reference or a pointer may still use it to the end of its
        // call.
        system = make<ParticleSystem>(file);
        stage().nextFrame([system] {});
    } else {
        system = (parent ? *parent : effectLayer()).add<ParticleSystem>(file);
    }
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
