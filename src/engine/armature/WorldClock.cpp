#include "engine/armature/WorldClock.h"

namespace engine {

void WorldClock::advanceTime(float seconds) {
    std::erase_if(members, [](const auto& member) { return member.expired(); });
    // Over a copy, since a member may add others; those start with the next step.
    for (const auto& member : std::vector(members))
        if (const auto living = member.lock())
            living->advanceTime(seconds);
}

} // namespace engine
