#pragma once

#include "engine/armature/KeyCurve.h"
#include "engine/armature/Pose.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SlotBlendMode {
    Add = 0,
    Alpha = 1,
    Darken = 2,
    Difference = 3,
    Erase = 4,
    HardLight = 5,
    Invert = 6,
    Layer = 7,
    Lighten = 8,
    Multiply = 9,
    Normal = 10,
    Overlay = 11,
    Screen = 12,
    Shader = 13,
    Subtract = 14,
};

enum class DisplayType { Image = 0, Armature = 1 };

/// One thing that a slot can show: a picture of the atlas, or another armature of the same skeleton.
struct DisplayData {
    DisplayType type = DisplayType::Image;
    std::string name;
    /// The point of the picture that sits on the bone, from its top left corner; none for its centre.
    std::optional<Vec2> pivot;
};

struct BoneData {
    std::string name;
    /// Index of an earlier bone.
    std::optional<std::size_t> parent;
    /// Index into the armature's poses.
    std::size_t pose = 0;
    /// Sets a copy of a bone apart from the first, within their parent.
    Transform placement;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    /// Index into the armature's poses; a slot declared with its bone shares the bone's.
    std::size_t pose = 0;
    SlotBlendMode blendMode = SlotBlendMode::Normal;
    std::vector<DisplayData> displays;
};

/// A pose that follows a track, `delay` seconds late.
struct TrackTarget {
    std::size_t pose = 0;
    float delay = 0;
};

/// What an animation does to one bone or slot, and to its copies.
struct TrackData {
    std::string name;
    std::vector<TrackTarget> targets;
    std::vector<KeyCurve> curves;
};

struct AnimationData {
    std::string name;
    /// Seconds of one pass, above 0.
    float duration = 1;
    float fadeIn = 0.3f;
    /// Stretches time: 2 plays half as fast.
    float timeScale = 1;
    /// 0 plays without end.
    int playTimes = 1;
    std::vector<TrackData> tracks;
};

/// The element of that name, or none.
template <class Named>
const Named* findNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [name](const Named& each) { return each.name == name; });
    return found == list.end() ? nullptr : &*found;
}

struct ArmatureData {
    std::string name;
    std::vector<Pose> restPoses;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    /// The poses that a track of each name drives.
    std::map<std::string, std::vector<TrackTarget>> targets;
};

/// The contents of one skeleton file: at least one armature, each containing only armatures that come before it.
struct SkeletonData {
    std::vector<ArmatureData> armatures;
};

} // namespace engine
