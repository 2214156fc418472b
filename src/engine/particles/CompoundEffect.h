#pragma once

#include "engine/particles/ParticleSystem.h"

namespace engine {

/// Several particle systems played as one, each from its own moment. The effect file is a property list: an array of
/// dictionaries with the `file` of a system and its `start` in seconds. Later systems are drawn on top.
class CompoundEffect : public Node {
public:
    /// `pointsPerUnit` is the size of one unit of the systems' lengths.
    CompoundEffect(std::string_view effectFile, float pointsPerUnit);

    /// Plays once from the beginning.
    void play();
    void stop();
    void setSpeed(float factor) { speed = factor; }
    /// The effect moves only when its owner calls this.
    void advance(float seconds);

private:
    struct Cue {
        std::string file;
        float start = 0;
        Ref<ParticleSystem> system;
    };

    std::vector<Cue> cues;
    float speed = 1;
    float elapsed = 0;
};

} // namespace engine
