/*
 * Runs actions frame by frame: `beginFrame` marks those present as due, and `step` advances them.
 * Stopping only sets a flag while a step is under way, and `dropStopped` erases the entries once
 * it is over, so callbacks can change the list in mid-loop.
 */
#include "engine/actions/ActionList.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {

void ActionList::add(Node& node, Action action, std::string_view name) {
    entries.push_back(std::make_unique<Entry>(Entry{std::move(action), {node}, std::string(name), nullptr}));
}

void ActionList::stop(std::string_view name) {
    for (const auto& entry : entries)
        if (entry->name == name)
            entry->run.stopped = true;
    dropStopped();
}

void ActionList::stopAll() {
    for (const auto& entry : entries)
        entry->run.stopped = true;
    dropStopped();
}

// Entries stopped during a step are still in the list, but count as gone.
bool ActionList::isEmpty() const {
    return std::all_of(entries.begin(), entries.end(), [](const auto& entry) { return entry->run.stopped; });
}

bool ActionList::hasEnding() const {
    return std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return !entry->run.stopped && entry->action.getDuration() < std::numeric_limits<double>::infinity();
    });
}

void ActionList::beginFrame() {
    for (const auto& entry : entries)
        entry->due = true;
}

void ActionList::step(float dt) {
    stepping = true;
    // By index, since a callback may add entries.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        // The entry lives on the heap, so this reference holds even if a callback's `add` makes
        // the vector grow.
        Entry& entry = *entries[i];
        if (!entry.due || entry.run.stopped || !entry.run.node.isRunning())
            continue;
        // Started on its first step rather than in `add`, so it reads the node's state as it is by
        // then.
        if (!entry.playhead)
            entry.playhead = entry.action.start(entry.run);
        // The clamp makes the last call land exactly on the end: a duration of 0.5 with steps of
        // 0.2 plays 0.2, 0.4 and 0.5, and then stops.
        entry.elapsed = std::min(entry.elapsed + dt, entry.action.getDuration());
        entry.playhead(entry.elapsed);
        if (entry.elapsed == entry.action.getDuration())
            entry.run.stopped = true;
    }
    stepping = false;
    dropStopped();
}

void ActionList::dropStopped() {
    if (!stepping)
        std::erase_if(entries, [](const auto& entry) { return entry->run.stopped; });
}

} // namespace engine
