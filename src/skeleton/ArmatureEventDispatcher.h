#pragma once

#include "core/Namespace.h"
#include "engine/armature/ArmatureEvent.h"

#include <functional>
#include <vector>

namespace kavrin {

/// Hands the events of one armature to those who listen for them.
class ArmatureEventDispatcher : public ArmatureEventSink {
public:
    using Listener = std::function<void(const ArmatureEvent&)>;

    void addListener(ArmatureEventType type, Listener listener) { listeners.emplace_back(type, std::move(listener)); }

    void dispatchEvent(const ArmatureEvent& event) override {
        // Over a copy, since a listener may add another.
        for (const auto& [type, listener] : std::vector(listeners))
            if (type == event.type)
                listener(event);
    }

private:
    std::vector<std::pair<ArmatureEventType, Listener>> listeners;
};

} // namespace kavrin
