#pragma once

#include "core/Namespace.h"
#include "engine/scene/Node.h"

namespace kavrin {

/// Short-lived nodes kept for reuse: one that has hidden itself is free again.
template <class T>
class NodePool {
public:
    /// The first free node, shown and with its actions stopped; failing that a new child made from the arguments.
    template <class... Args>
    T& take(Node& parent, Args&&... args) {
        const auto free = std::find_if(nodes.begin(), nodes.end(), [](const auto& node) { return !node->isVisible(); });
        T& node = free != nodes.end() ? **free : *nodes.emplace_back(parent.add<T>(std::forward<Args>(args)...));
        node.stopAllActions();
        node.setVisible(true);
        return node;
    }

    /// Frees every node. A screen does this when it starts a game, since leaving it froze those under way.
    void hideAll() {
        for (const auto& node : nodes) {
            node->stopAllActions();
            node->setVisible(false);
        }
    }

    auto begin() const { return nodes.begin(); }
    auto end() const { return nodes.end(); }

private:
    std::vector<Ref<T>> nodes;
};

} // namespace kavrin
