/*
 * Makes skeletal effects by name for the screens. Skeleton and atlas are loaded through the shared
 * ArmatureFactory under one name, and a node is then built from that name. The helpers that place
 * or play an effect build on this, and the two that start a play check Hush first.
 */
#include "skeleton/SkeletalEffects.h"

#include "core/Hush.h"
#include "skeleton/ArmatureFactory.h"

namespace kavrin {

void loadEffect(const std::string& name) {
    loadEffectFrom("effect/" + name, name);
}

void loadEffectFrom(const std::string& folder, const std::string& name) {
    ArmatureFactory& factory = ArmatureFactory::getInstance();
    factory.loadSkeletonData(folder + "/skeleton.xml", name);
    factory.loadTextureAtlas(folder + "/texture.plist", name);
}

Ref<ArmatureNode> makeEffect(const std::string& name, const std::string& picturesOf) {
    loadEffect(name);
    if (!picturesOf.empty())
        loadEffect(picturesOf);
    return ArmatureFactory::getInstance().buildArmatureNode(name, picturesOf);
}

Ref<ArmatureNode> addEffect(Node& parent, const std::string& name, Vec2 position, int z) {
    auto effect = makeEffect(name);
    effect->setPosition(position);
    parent.addChild(effect, z);
    return effect;
}

// Hiding is enough to halt the effect under a Hush, since a hidden ArmatureNode does not advance.
// The setVisible(true) further down also brings back an effect that hideWhenComplete has hidden.
bool showEffect(ArmatureNode& effect, std::string_view animation, float fadeIn, float duration, int playTimes) {
    // A hushed one takes the place of the last, as any other would, and is not seen.
    if (Hush::isOn()) {
        effect.stopAllActions();
        effect.setVisible(false);
        return false;
    }
    effect.setVisible(true);
    effect.gotoAndPlay(animation, fadeIn, duration, playTimes);
    return true;
}

ArmatureNode* playEffectOnce(Node& parent, const std::string& name, std::string_view animation, Vec2 position,
                             float fadeIn) {
    if (Hush::isOn())
        return nullptr;
    // The returned Ref is gone after this statement, and the parent's hold on its child keeps the
    // node alive. The caller's pointer therefore owns nothing and must not be used once the effect
    // has ended.
    ArmatureNode& effect = *addEffect(parent, name, position);
    // One pass is asked for outright, because an endless animation would not complete and the node
    // would not be removed.
    effect.gotoAndPlay(animation, fadeIn, -1, 1);
    effect.removeWhenComplete();
    return &effect;
}

Ref<ArmatureNode> makeJsonEffect(const std::string& stem) {
    ArmatureFactory& factory = ArmatureFactory::getInstance();
    const SkeletonData* skeleton = factory.loadSkeletonData(stem + ".json", stem);
    factory.loadTextureAtlas(stem + ".atlas", stem);
    // If the skeleton did not load, the stem serves as the armature's name. A loaded one must have
    // at least one armature for back() to be valid.
    return factory.buildArmatureNode(skeleton ? skeleton->armatures.back().name : stem, stem);
}

} // namespace kavrin
