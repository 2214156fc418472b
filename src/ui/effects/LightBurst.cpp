/*
 * Holds one or two skeletal animations as hidden children, which play() shows and starts together.
 * Each is hidden again when its run completes, or by onExit() if the node leaves the scene first.
 */
#include "ui/effects/LightBurst.h"

#include "core/Hush.h"
#include "skeleton/SkeletalEffects.h"

namespace kavrin {

namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kSparksHeight = 50;

} // namespace

LightBurst::LightBurst(Kind kind) {
    addEffect(*this, "tile_light")->setVisible(false);
    if (kind == Kind::RaysAndSparks)
        addEffect(*this, "cast_skill_vua_le_hoi", {0, kSparksHeight})->setVisible(false);
}

void LightBurst::play() {
    if (Hush::isOn())
        return;
    // The cast is unchecked, so each child of this node must be an ArmatureNode, as those added by
    // the constructor are. Do not add other nodes here.
    for (const Ref<Node>& child : getChildren()) {
        auto& light = static_cast<ArmatureNode&>(*child);
        light.setVisible(true);
        light.gotoAndPlay("run", kFadeInTime, -1, 1);
        light.hideWhenComplete();
    }
}

void LightBurst::onExit() {
    for (const Ref<Node>& light : getChildren())
        light->setVisible(false);
}

} // namespace kavrin
