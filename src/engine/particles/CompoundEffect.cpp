/*
 * Plays several particle systems on one clock. play() builds a fresh child for each cue and turns
 * its own ticking off, so that advance() alone decides when and how fast it moves.
 */
#include "engine/particles/CompoundEffect.h"

#include "engine/files/PropertyList.h"

namespace engine {

CompoundEffect::CompoundEffect(std::string_view effectFile, float pointsPerUnit) {
    setScale(pointsPerUnit, pointsPerUnit);
    if (const auto list = PropertyList::load(effectFile))
        for (const PropertyList& item : list->getItems())
            cues.push_back({item["file"].asText(), item["start"].asFloat(), nullptr});
}

void CompoundEffect::play() {
    stop();
    elapsed = 0;
    for (Cue& cue : cues) {
        cue.system = add<ParticleSystem>(cue.file);
        cue.system->setTicking(false);
    }
}

void CompoundEffect::stop() {
    removeAllChildren();
    for (Cue& cue : cues)
        cue.system.reset();
}

void CompoundEffect::advance(float seconds) {
    const float step = seconds * speed;
    elapsed += step;
    // A finished system has left its parent, though the cue still holds it. One that starts at 1
    // gets only 0.25 of a step from 0.75 to 1.25.
    for (const Cue& cue : cues)
        if (cue.system && cue.system->getParent() && elapsed > cue.start)
            cue.system->advance(std::min(step, elapsed - cue.start));
}

} // namespace engine
