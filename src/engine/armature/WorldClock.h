#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Something that a `WorldClock` can drive.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(float seconds) = 0;
};

/// Passes the time that its owner gives it on to its members, for as long as each lives.
class WorldClock {
public:
    void add(std::weak_ptr<Animatable> member) { members.push_back(std::move(member)); }
    void advanceTime(float seconds);

private:
    std::vector<std::weak_ptr<Animatable>> members;
};

} // namespace engine
