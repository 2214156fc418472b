#pragma once

#include "engine/armature/SkeletonData.h"

namespace engine {

/// A joint of a living armature.
class Bone {
public:
    explicit Bone(const BoneData& data) : data(&data) {}

    const BoneData& getData() const { return *data; }

    /// The map from the bone to its armature, y down.
    const Transform& getGlobal() const { return global; }
    void update(const Transform& parentGlobal, const Pose& pose) {
        global = parentGlobal * data->placement * pose.toTransform();
    }

    /// Hiding a bone hides its slots from the armature's next advance on.
    void setVisible(bool isVisible) { visible = isVisible; }
    bool isVisible() const { return visible; }

private:
    const BoneData* data;
    Transform global;
    bool visible = true;
};

} // namespace engine
