#include "engine/armature/WorldClock.h"

#include <algorithm>

namespace engine {

void WorldClock::add(Animatable& member) {
    if (std::find(members.begin(), members.end(), &member) == members.end())
        members.push_back(&member);
}

void WorldClock::remove(const Animatable& member) {
    if (const auto found = std::find(members.begin(), members.end(), &member); found != members.end())
        *found = nullptr;
}

void WorldClock::advanceTime(float seconds) {
    std::erase(members, nullptr);
    // By index, since a member may add others; those start with the next step.
    for (std::size_t index = 0, count = members.size(); index < count; ++index)
        if (members[index])
            members[index]->advanceTime(seconds);
}

} // namespace engine
