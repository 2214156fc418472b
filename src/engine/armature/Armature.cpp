/*
 * Carries a skeleton through time: a step advances the animation, computes the poses, places the
 * bones, updates the slots and then sends out the event. Slots point straight at their bones,
 * which works because the list of bones keeps its size after construction.
 */
#include "engine/armature/Armature.h"

namespace engine {

Armature::Armature(std::shared_ptr<const ArmatureData> armatureData, std::unique_ptr<ArmatureEventSink> events,
                   std::any display)
    : data(std::move(armatureData)), events(std::move(events)), display(std::move(display)), animation(*data),
      bones(data->bones.begin(), data->bones.end()) {}

Bone* Armature::getBone(std::string_view name) {
    for (Bone& bone : bones)
        if (bone.getData().name == name)
            return &bone;
    return nullptr;
}

Slot* Armature::getSlot(std::string_view name) const {
    for (const auto& slot : slots)
        if (slot->getData().name == name)
            return slot.get();
    return nullptr;
}

void Armature::addSlot(std::unique_ptr<Slot> slot, std::vector<SlotDisplay> displays) {
    slot->owner = this;
    slot->bone = &bones[slot->getData().bone];
    slot->displays = std::move(displays);
    slots.push_back(std::move(slot));
}

void Armature::advanceTime(float seconds) {
    if (animation.isStopped())
        return;
    // A negative step counts as 0, which still applies the present pose.
    const float step = seconds > 0 ? seconds : 0;
    const auto event = animation.advanceTime(step);
    applyPoses(step);
    if (event)
        events->dispatchEvent(*event);
}

void Armature::applyPoses(float seconds) {
    animation.computePoses(poses);
    for (Bone& bone : bones) {
        const BoneData& joint = bone.getData();
        // Parents stand before their children in the list, so the parent's global transform
        // already belongs to this step.
        bone.update(joint.parent ? bones[*joint.parent].getGlobal() : Transform(), poses[joint.pose]);
    }
    bool needsSorting = false;
    // `|=` updates every slot, where `||` would skip the rest after the first that asks for
    // sorting. The sorting waits until this loop over `slots` has ended.
    for (const auto& slot : slots)
        needsSorting |= slot->update(poses[slot->getData().pose], seconds);
    if (needsSorting)
        sortSlotsByZOrder();
}

void Armature::sortSlotsByZOrder() {
    // `std::sort` may swap equal elements, so the pose index, which rises in the order of
    // declaration, decides between slots of one depth.
    const auto rank = [](const Slot& slot) { return std::pair(slot.getDepth(), slot.getData().pose); };
    std::sort(slots.begin(), slots.end(), [rank](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
}

} // namespace engine
