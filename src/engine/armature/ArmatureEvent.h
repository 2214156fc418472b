#pragma once

#include <string_view>

namespace engine {

enum class ArmatureEventType {
    /// The last of a finite number of passes has ended.
    Complete,
    /// A pass has ended and another follows.
    LoopComplete,
};

constexpr std::string_view eventName(ArmatureEventType type) {
    return type == ArmatureEventType::Complete ? "complete" : "loopComplete";
}

struct ArmatureEvent {
    ArmatureEventType type = ArmatureEventType::Complete;
    std::string_view animation;
};

/// Where an armature sends its events.
class ArmatureEventSink {
public:
    virtual ~ArmatureEventSink() = default;

    virtual bool hasEvent(ArmatureEventType type) const = 0;
    virtual void dispatchEvent(const ArmatureEvent& event) = 0;
};

} // namespace engine
