#pragma once

#include "engine/armature/Animation.h"
#include "engine/armature/Slot.h"

namespace engine {

/// A living skeleton: bones, the slots on them, and the animation that moves both. A subclass does the showing.
class Armature {
public:
    /// `display` is the container that the slots put their displays into.
    Armature(std::shared_ptr<const ArmatureData> data, std::unique_ptr<ArmatureEventSink> events, std::any display);
    virtual ~Armature() = default;
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    const std::string& getName() const { return data->name; }
    const std::any& getDisplay() const { return display; }
    Animation& getAnimation() { return animation; }

    Bone* getBone(std::string_view name);
    Slot* getSlot(std::string_view name) const;
    /// From back to front.
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return slots; }
    void addSlot(std::unique_ptr<Slot> slot, std::vector<SlotDisplay> displays);

    /// Moves to the new pose and then, as its last act, delivers the event that the step raised.
    void advanceTime(float seconds);

protected:
    ArmatureEventSink& getEventSink() const { return *events; }

    /// Orders the slots by depth, and those of one depth as they were declared.
    virtual void sortSlotsByZOrder();

private:
    void applyPoses(float seconds);

    std::shared_ptr<const ArmatureData> data;
    std::unique_ptr<ArmatureEventSink> events;
    std::any display;
    Animation animation;
    std::vector<Pose> poses;
    std::vector<Bone> bones;
    std::vector<std::unique_ptr<Slot>> slots;
};

} // namespace engine
