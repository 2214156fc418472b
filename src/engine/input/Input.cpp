/*
 * Finds the listening nodes by walking the scene tree from front to back, and calls their handlers
 * only after the walk. `beginTouch` settles which nodes claim a finger and keeps them in
 * `contacts`; its moves, end and cancel go to those claimants without a new search. Since a
 * handler may change the scene or the contacts, handlers work from copies or extracted entries,
 * and each hearer is checked for presence before its call.
 */
#include "engine/input/Input.h"

#include "engine/scene/Node.h"

namespace engine {

bool Input::Hearer::isPresent() const {
    // Running is not enough: the visit noted when the node was found must still be the current
    // one.
    return node->isRunning() && node->visits == visit;
}

void Input::collect(const Ref<Node>& node, std::optional<Vec2> location, std::vector<Hearer>& found) {
    // Either case leaves out the whole subtree. A node that does not clip is not tested against
    // the location, so its listener can be offered touches outside it.
    if (!node->isVisible() || (location && node->clipping && !node->covers(*location)))
        return;
    // One iterator serves both loops, which relies on `children` being sorted by `zOrder`.
    // Children at -1, 0 and 2 are collected as 2, 0, the node itself, then -1.
    auto child = node->children.rbegin();
    for (; child != node->children.rend() && (*child)->zOrder >= 0; ++child)
        collect(*child, location, found);
    if (node->listener)
        found.push_back({node, node->visits});
    for (; child != node->children.rend(); ++child)
        collect(*child, location, found);
}

std::vector<Input::Hearer> Input::findHearers(std::optional<Vec2> location) const {
    std::vector<Hearer> found;
    collect(root, location, found);
    return found;
}

// Handlers are copied before they are called, since one may replace itself.
template <class Handler, class Event>
void Input::tell(const std::vector<Hearer>& hearers, Handler InputListener::*handler, const Event& event) {
    for (const Hearer& hearer : hearers)
        if (const Handler hear = hearer.node->listen().*handler; hear && hearer.isPresent())
            hear(event);
}

void Input::beginTouch(int id, Vec2 location) {
    // An id that is still in use is cancelled first, so its former claimants learn that they lost
    // it.
    cancelTouch(id);
    Contact contact{{id, location, location, location}, {}};
    for (const Hearer& hearer : findHearers(location)) {
        const auto began = hearer.node->listen().touchBegan;
        if (!began || !hearer.isPresent() || !began(contact.touch))
            continue;
        contact.claimants.push_back(hearer);
        if (hearer.node->listen().swallowsTouches)
            break;
    }
    // Stored even when nobody claimed it; its moves then reach no one.
    contacts[id] = std::move(contact);
}

void Input::moveTouch(int id, Vec2 location) {
    const auto found = contacts.find(id);
    if (found == contacts.end())
        return;
    Touch& touch = found->second.touch;
    // `exchange` hands the old location to `previous`: a move from x 10 to x 14 gives a delta of
    // 4.
    touch.previous = std::exchange(touch.location, location);
    // A copy, since a handler may cancel touches and so erase the entry.
    const Contact contact = found->second;
    tell(contact.claimants, &InputListener::touchMoved, contact.touch);
}

void Input::endTouch(int id, Vec2 location) {
    // Leaves the map before the handlers run, so cancelling all touches from one of them does not
    // reach this touch again.
    if (auto entry = contacts.extract(id)) {
        Contact& contact = entry.mapped();
        contact.touch.previous = std::exchange(contact.touch.location, location);
        tell(contact.claimants, &InputListener::touchEnded, contact.touch);
    }
}

void Input::cancelTouch(int id) {
    if (const auto entry = contacts.extract(id))
        tell(entry.mapped().claimants, &InputListener::touchCancelled, entry.mapped().touch);
}

void Input::cancelTouches() {
    // Starts over from `begin` each time, because handlers may alter the map and invalidate a kept
    // iterator.
    while (!contacts.empty())
        cancelTouch(contacts.begin()->first);
}

void Input::pressKey(Key key) {
    tell(findHearers(), &InputListener::keyPressed, key);
}

void Input::releaseKey(Key key) {
    tell(findHearers(), &InputListener::keyReleased, key);
}

void Input::typeText(std::string_view text) {
    tell(findHearers(), &InputListener::textTyped, text);
}

void Input::turnWheel(Vec2 location, float steps) {
    for (const Hearer& hearer : findHearers(location)) {
        const auto turned = hearer.node->listen().wheelTurned;
        // The first node to return true keeps the turn from those below.
        if (turned && hearer.isPresent() && turned(location, steps))
            return;
    }
}

} // namespace engine
