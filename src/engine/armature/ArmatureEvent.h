#pragma once

#include <string_view>

namespace engine {

enum class ArmatureEventType {
    /// The last of a finite number of passes has ended.
    Complete,
    /// A pass has ended and another follows.
    LoopComplete,
};

struct ArmatureEvent {
    ArmatureEventType type = ArmatureEventType::Complete;
    std::string_view animation;
};

/// Where an armature sends its events.
class ArmatureEventSink {
public:
    virtual ~ArmatureEventSink() = default;

    virtual void dispatchEvent(const ArmatureEvent& event) = 0;
};

} // namespace engine
