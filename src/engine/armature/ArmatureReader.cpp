/*
 * Reads one armature from markup into flat lists of bones, slots, rest poses and animations. Parts
 * refer to bones and poses by index, because the lists grow while they are read. `addPose` files
 * each pose under the name that drives it, and tracks find their targets through that table, so
 * animations are read after all bones and slots. The reading methods work on the one `armature`
 * that is being filled. Unknown words, repeated names and keys out of order end the reading with a
 * `MarkupError`.
 */
#include "engine/armature/ArmatureReader.h"

#include <charconv>
#include <span>

namespace engine {

namespace {

// The lower bound for `duration` and `timeScale`. Playing divides by both, so neither may be zero.
constexpr float kShortestDuration = 0.001f;

/// In the order of `SlotBlendMode`.
constexpr std::string_view kBlendWords[] = {"add",       "alpha",   "darken", "difference", "erase",
                                            "hardLight", "invert",  "layer",  "lighten",    "multiply",
                                            "normal",    "overlay", "screen", "shader",     "subtract"};

/// In the order of `KeyEase`.
constexpr std::string_view kEaseWords[] = {"linear", "in", "out", "inOut", "back", "burst", "step"};

// Values are applied in this order and the later one wins: a `scale` of 2 with a `scaleX` of 3
// gives 3 for X and 2 for Y.
constexpr std::pair<const char*, PoseChannel> kChannelKeys[] = {{"x", PoseChannel::X},
                                                                {"y", PoseChannel::Y},
                                                                {"rotation", PoseChannel::Rotation},
                                                                {"skew", PoseChannel::Skew},
                                                                {"scale", PoseChannel::ScaleX},
                                                                {"scale", PoseChannel::ScaleY},
                                                                {"scaleX", PoseChannel::ScaleX},
                                                                {"scaleY", PoseChannel::ScaleY},
                                                                {"alpha", PoseChannel::Alpha},
                                                                {"display", PoseChannel::Display},
                                                                {"z", PoseChannel::Depth}};

// The position of the word becomes the value of the enum, so `words` must follow the enumerators
// from 0 without gaps. A missing key gives the fallback, but an unknown word throws.
template <class Choice>
Choice readChoice(MarkupElement element, const char* key, std::span<const std::string_view> words, Choice fallback) {
    if (!element.has(key))
        return fallback;
    const std::string word = element.word(key);
    const auto found = std::find(words.begin(), words.end(), word);
    if (found == words.end())
        throw MarkupError("unknown {} \"{}\"", key, word);
    return static_cast<Choice>(found - words.begin());
}

SlotBlendMode readBlendMode(MarkupElement element) {
    return readChoice(element, "blend", kBlendWords, SlotBlendMode::Normal);
}

/// The value of "#rrggbb".
unsigned parseColor(std::string_view text) {
    unsigned value = 0;
    // The digits must reach the end of the text: "#ff8000" gives 0xff8000, while "#12345g" stops
    // at the g and throws.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), value, 16).ptr != text.end())
        throw MarkupError("\"{}\" is no colour", text);
    return value;
}

/// The track's curve for a channel; a new one starts from the rest pose.
KeyCurve& curveFor(TrackData& track, PoseChannel channel, const Pose& rest) {
    for (KeyCurve& curve : track.curves)
        if (curve.channel == channel)
            return curve;
    // The first key also means that no curve is empty, on which `readTrack` relies when it looks
    // at the last key. The reference holds until the track gains another curve.
    return track.curves.emplace_back(KeyCurve{channel, {{0, rest[channel]}}});
}

} // namespace

ArmatureData ArmatureReader::read(MarkupElement element, float scale) {
    ArmatureReader reader(scale);
    reader.armature.name = element.word("name");
    // Order matters here: a bone must come before its children and before the slots on it.
    for (const MarkupElement part : element.children()) {
        if (part.is("bone"))
            reader.readBone(part);
        else if (part.is("slot"))
            reader.readSlot(part);
    }
    for (const MarkupElement animation : element.children("animation"))
        reader.armature.animations.push_back(reader.readAnimation(animation));
    // A member is not moved out by itself; without `std::move` the whole armature would be copied.
    return std::move(reader.armature);
}

void ArmatureReader::readBone(MarkupElement element) {
    const std::string name = readNewName(element);
    const Pose rest = readPose(element);
    const std::vector<DisplayData> displays = readDisplays(element);

    const MarkupElement copies = element.child("copies");
    // The bone itself is the first of the copies, so a count of 1 adds nothing to it.
    const int count = static_cast<int>(copies.numberFrom(1, "count", 1));
    const Transform step = readPose(copies).toTransform();
    const float delay = copies.numberFrom(0, "delay", 0);

    BoneData bone;
    if (element.has("parent"))
        bone.parent = findBone(element.word("parent"));
    // For "arm" with a count of 3 and a delay of 0.1, this makes the bones "arm", "arm#1" and
    // "arm#2", delayed by 0, 0.1 and 0.2. Their poses are all filed under "arm", so one track
    // drives the three. They hang side by side from the same parent, not from one another.
    for (int copy = 0; copy < count; ++copy) {
        bone.name = copy == 0 ? name : fmt::format("{}#{}", name, copy);
        bone.pose = addPose(name, rest, delay * static_cast<float>(copy));
        // The slot goes in before its bone, so `bones.size()` is the index that the bone is about
        // to get. It uses the bone's own pose and so follows the same track.
        if (!displays.empty())
            armature.slots.push_back({bone.name, armature.bones.size(), bone.pose, readBlendMode(element), displays});
        armature.bones.push_back(bone);
        // The step adds up from copy to copy: the third stands two steps away from the first.
        bone.placement = step * bone.placement;
    }
}

void ArmatureReader::readSlot(MarkupElement element) {
    const std::string name = readNewName(element);
    // This slot has a pose of its own, so a track can drive it apart from its bone.
    armature.slots.push_back({name, findBone(element.word("bone")), addPose(name, readPose(element), 0),
                              readBlendMode(element), readDisplays(element)});
}

AnimationData ArmatureReader::readAnimation(MarkupElement element) const {
    AnimationData animation;
    animation.name = element.word("name");
    animation.duration = element.numberFrom(kShortestDuration, "duration", animation.duration);
    animation.fadeIn = element.numberFrom(0, "fadeIn", animation.fadeIn);
    animation.timeScale = element.numberFrom(kShortestDuration, "timeScale", animation.timeScale);
    // 0 plays without end, and a missing `loop` plays once.
    animation.playTimes = static_cast<int>(element.numberFrom(0, "loop", 1));
    for (const MarkupElement track : element.children("track"))
        animation.tracks.push_back(readTrack(track));
    return animation;
}

TrackData ArmatureReader::readTrack(MarkupElement element) const {
    const std::string name = element.word("name");
    const auto found = armature.targets.find(name);
    if (found == armature.targets.end())
        throw MarkupError("track \"{}\" names no bone or slot", name);

    TrackData track{name, found->second, {}};
    // Targets under one name are copies of one bone with the same rest pose, so the first can
    // speak for all. The list has at least one entry, since `addPose` creates it by adding one.
    const Pose& rest = armature.restPoses[track.targets.front().pose];
    for (const MarkupElement key : element.children("key")) {
        const float time = key.numberFrom(0, "time", 0);
        const KeyEase ease = readChoice(key, "ease", kEaseWords, KeyEase::Linear);
        for (const auto& [channel, value] : readChannels(key)) {
            std::vector<Keyframe>& keys = curveFor(track, channel, rest).keys;
            // The order is checked for each channel by itself: after an x at 0.5, a y at 0.3 may
            // still follow if y has no later key, but an x at 0.3 throws. Equal times are
            // accepted.
            if (time < keys.back().time)
                throw MarkupError("the keys of track \"{}\" go back in time", name);
            // A stepped channel takes `Step` whatever ease the key names.
            keys.push_back({time, value, isStepped(channel) ? KeyEase::Step : ease});
        }
    }
    return track;
}

std::vector<DisplayData> ArmatureReader::readDisplays(MarkupElement element) const {
    std::vector<DisplayData> displays;
    // The image named on the element itself comes first, and the child elements follow in document
    // order.
    if (element.has("image"))
        displays.push_back(readImage(element, "image"));
    for (const MarkupElement display : element.children()) {
        if (display.is("image"))
            displays.push_back(readImage(display, "name"));
        else if (display.is("child"))
            displays.push_back({DisplayType::Armature, display.word("name"), std::nullopt});
    }
    return displays;
}

DisplayData ArmatureReader::readImage(MarkupElement element, const char* nameKey) const {
    DisplayData image{DisplayType::Image, element.word(nameKey), std::nullopt};
    // Without either key the pivot stays unset; if one is given, the other counts as 0.
    if (element.has("pivotX") || element.has("pivotY"))
        image.pivot = Vec2{element.number("pivotX").value_or(0), element.number("pivotY").value_or(0)} * scale;
    return image;
}

ArmatureReader::ChannelValues ArmatureReader::readChannels(MarkupElement element) const {
    ChannelValues values;
    for (const auto& [key, channel] : kChannelKeys) {
        // X and Y are lengths and take the scale of the armature; the other channels are stored as
        // written.
        const bool isLength = channel == PoseChannel::X || channel == PoseChannel::Y;
        // Absent keys are left out, so a key of a track adds to the curves of just the channels
        // that it names.
        if (const auto value = element.number(key))
            values.emplace_back(channel, isLength ? *value * scale : *value);
    }
    if (element.has("color")) {
        const unsigned color = parseColor(element.word("color"));
        // "#ff8000" gives shares of 1 for red, 128 / 255 or about 0.5 for green, and 0 for blue.
        const auto share = [color](int shift) { return static_cast<float>((color >> shift) & 0xff) / 255; };
        values.emplace_back(PoseChannel::Red, share(16));
        values.emplace_back(PoseChannel::Green, share(8));
        values.emplace_back(PoseChannel::Blue, share(0));
    }
    return values;
}

Pose ArmatureReader::readPose(MarkupElement element) const {
    // Channels that the element does not give keep the defaults of `Pose`.
    Pose pose;
    for (const auto& [channel, value] : readChannels(element))
        pose[channel] = value;
    return pose;
}

std::string ArmatureReader::readNewName(MarkupElement element) const {
    std::string name = element.word("name");
    // `targets` holds bones and slots alike, so a slot cannot take the name of a bone, and the
    // name of a track means one part and its copies.
    if (armature.targets.contains(name))
        throw MarkupError("\"{}\" is declared twice", name);
    return name;
}

/// Only earlier bones are found, so no bone can be its own ancestor.
std::size_t ArmatureReader::findBone(const std::string& name) const {
    const BoneData* bone = findNamed(armature.bones, name);
    if (!bone)
        throw MarkupError("bone \"{}\" is used before it is declared", name);
    // The distance from the start of the list is the index, which stays right when the list grows
    // and its elements move.
    return static_cast<std::size_t>(bone - armature.bones.data());
}

std::size_t ArmatureReader::addPose(const std::string& name, const Pose& pose, float delay) {
    const std::size_t index = armature.restPoses.size();
    // Copies count towards the limit too, since each takes a pose.
    if (index == kMostParts)
        throw MarkupError("armature \"{}\" is too large", armature.name);
    armature.restPoses.push_back(pose);
    armature.targets[name].push_back({index, delay});
    return index;
}

} // namespace engine
