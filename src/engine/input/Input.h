#pragma once

#include "engine/base/Ref.h"
#include "engine/input/InputListener.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// Offers what the user does to the listening nodes of a scene, from the top-most drawn one down.
/// Locations are in the scene's coordinates.
class Input {
public:
    explicit Input(Ref<Node> sceneRoot) : root(std::move(sceneRoot)) {}

    void beginTouch(int id, Vec2 location);
    void moveTouch(int id, Vec2 location);
    void endTouch(int id, Vec2 location);
    void cancelTouches();

    void pressKey(Key key);
    void releaseKey(Key key);
    void typeText(std::string_view text);
    void turnWheel(Vec2 location, float steps);

private:
    /// A node for as long as it stays in the scene.
    struct Hearer {
        Ref<Node> node;
        unsigned visit = 0;

        bool isPresent() const;
    };

    struct Contact {
        Touch touch;
        std::vector<Hearer> claimants;
    };

    /// Top-most first. Given a location, it leaves out what is clipped away there.
    std::vector<Hearer> findHearers(std::optional<Vec2> location = std::nullopt) const;
    static void collect(const Ref<Node>& node, std::optional<Vec2> location, std::vector<Hearer>& found);

    template <class Handler, class Event>
    static void tell(const std::vector<Hearer>& hearers, Handler InputListener::*handler, const Event& event);

    void cancelTouch(int id);

    Ref<Node> root;
    std::map<int, Contact> contacts;
};

} // namespace engine
