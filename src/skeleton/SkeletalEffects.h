#pragma once

#include "skeleton/ArmatureNode.h"

namespace kavrin {

// The effects by name, for screens:
//
//     auto light = addEffect(*this, "tile_light");
//     light->gotoAndPlay("run", 0.5f, -1, 1);
//     light->removeWhenComplete();

/// Loads the skeleton and the atlas of the folder "effect/<name>", unless the name is loaded already.
void loadEffect(const std::string& name);
/// The same for an effect whose folder is not named after it.
void loadEffectFrom(const std::string& folder, const std::string& name);

/// A new node of the effect, which is loaded if need be. With `picturesOf`, it is drawn from that effect's atlas.
Ref<ArmatureNode> makeEffect(const std::string& name, const std::string& picturesOf = {});
/// Makes the effect as a child of `parent`.
Ref<ArmatureNode> addEffect(Node& parent, const std::string& name, Vec2 position = {}, int z = 0);

/// Shows an effect that its parent keeps and plays it, as `gotoAndPlay` does. Under a `Hush` its actions stop and it is
/// hidden instead; the answer is whether it plays.
bool showEffect(ArmatureNode& effect, std::string_view animation, float fadeIn = -1, float duration = -1,
                int playTimes = -1);
/// A passing effect: made as a child of `parent`, played once and removed at its end. Under a `Hush` none is made.
ArmatureNode* playEffectOnce(Node& parent, const std::string& name, std::string_view animation, Vec2 position = {},
                             float fadeIn = -1);

/// A new node of the main armature, the last one, of "<stem>.json", drawn from "<stem>.atlas".
Ref<ArmatureNode> makeJsonEffect(const std::string& stem);

} // namespace kavrin
