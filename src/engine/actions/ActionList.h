#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The actions running on one node. Their callbacks may add to the list or stop any of it while it is stepped.
class ActionList {
public:
    void add(Node& node, Action action, std::string_view name);
    void stop(std::string_view name);
    void stopAll();
    bool isEmpty() const;
    /// Whether one of them comes to an end some time.
    bool hasEnding() const;

    /// Lets the present actions take part in the next `step`; one added after this waits for the frame after.
    void beginFrame();
    void step(float dt);

private:
    struct Entry {
        Action action;
        Action::Run run;
        std::string name;
        Action::Playhead playhead;
        double elapsed = 0;
        bool due = false;
    };

    void dropStopped();

    std::vector<std::unique_ptr<Entry>> entries;
    bool stepping = false;
};

} // namespace engine
