#pragma once

#include <functional>
#include <utility>

namespace engine {

class Node;

/// A recipe for changing a node over time. It is a value: the same action can run on many nodes, or many times.
class Action {
public:
    /// What all the parts of one running action share. A callback may stop the run that called it.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    /// Brings the node to a moment, given in seconds since the start. Easing may overshoot either end.
    using Playhead = std::function<void(double elapsed)>;
    using Starter = std::function<Playhead(Run&)>;

    Action(double seconds, Starter howToStart) : duration(seconds), starter(std::move(howToStart)) {}

    /// Infinite for an action that never ends.
    double getDuration() const { return duration; }

    /// Reads the node's present state, from which the returned playhead goes on.
    Playhead start(Run& run) const { return starter(run); }

private:
    double duration;
    Starter starter;
};

} // namespace engine
