#pragma once

#include <vector>

namespace engine {

/// Something that a `WorldClock` can drive.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(float seconds) = 0;
};

/// Passes the time that its owner gives it on to its members, which may come and go during a step.
class WorldClock {
public:
    void add(Animatable& member);
    void remove(const Animatable& member);
    void advanceTime(float seconds);

private:
    /// A member that left is null until the next step.
    std::vector<Animatable*> members;
};

} // namespace engine
