#pragma once

#include "engine/armature/MarkupElement.h"
#include "engine/armature/SkeletonData.h"

namespace engine {

/// Reads one `<armature>` element of a skeleton. Throws `MarkupError`.
class ArmatureReader {
public:
    /// More bones and slots than this in one armature, those of the armatures it contains included, are refused.
    static constexpr std::size_t kMostParts = 2000;

    /// Lengths are multiplied by `scale`.
    static ArmatureData read(MarkupElement element, float scale);

private:
    using ChannelValues = std::vector<std::pair<PoseChannel, float>>;

    explicit ArmatureReader(float scale) : scale(scale) {}

    void readBone(MarkupElement element);
    void readSlot(MarkupElement element);
    AnimationData readAnimation(MarkupElement element) const;
    TrackData readTrack(MarkupElement element) const;
    std::vector<DisplayData> readDisplays(MarkupElement element) const;
    DisplayData readImage(MarkupElement element, const char* nameKey) const;
    ChannelValues readChannels(MarkupElement element) const;
    Pose readPose(MarkupElement element) const;

    std::string readNewName(MarkupElement element) const;
    std::size_t findBone(const std::string& name) const;
    std::size_t addPose(const std::string& name, const Pose& pose, float delay);

    float scale;
    ArmatureData armature;
};

} // namespace engine
