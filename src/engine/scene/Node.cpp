/*
 * Keeps the scene tree and walks it for entering, leaving and drawing. Parents own their children,
 * which point back without owning, so each change of the tree updates both sides. Children stay
 * sorted by z-order, on which drawing relies to split them around the node's own content. Colour
 * and transform are passed down the drawing walk, not stored.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

Node::~Node() {
    // Others may still hold a child, which must not keep a pointer to this node.
    for (const auto& child : children)
        child->parent = nullptr;
}

void Node::addChild(Ref<Node> child, std::optional<int> z) {
    // Moving to another parent runs the exit hooks but no clean-up, so actions and schedules
    // survive the move.
    if (child->parent) {
        child->exit();
        child->detach();
    }
    child->zOrder = z.value_or(child->zOrder);
    Node& added = *child;
    insertChild(std::move(child));
    if (running)
        added.enter();
}

void Node::insertChild(Ref<Node> child) {
    // The upper bound puts a newcomer behind its equals: a 0 added to 0, 0, 1 lands just before
    // the 1.
    const auto place = std::upper_bound(children.begin(), children.end(), child->zOrder,
                                        [](int z, const Ref<Node>& other) { return z < other->zOrder; });
    child->parent = this;
    children.insert(place, std::move(child));
}

Ref<Node> Node::detach() {
    // Held here because the parent's list may own the last reference.
    auto self = shared_from_this();
    if (parent)
        std::erase(std::exchange(parent, nullptr)->children, self);
    return self;
}

void Node::removeFromParent() {
    if (!parent)
        return;
    const auto keepAlive = shared_from_this();
    // Leaving comes before detaching, so the exit hooks still find the parent.
    exit();
    cleanUp();
    detach();
}

void Node::removeAllChildren() {
    while (!children.empty())
        children.back()->removeFromParent();
}

Ref<Node> Node::getChildByTag(int wanted) const {
    for (const auto& child : children)
        if (child->tag == wanted)
            return child;
    return nullptr;
}

void Node::setZOrder(int z) {
    // An unchanged value keeps the node's place among its equals; a changed one makes it the last
    // of its new equals. The node goes on running, so no hook is called.
    if (std::exchange(zOrder, z) == z)
        return;
    if (Node* owner = parent)
        owner->insertChild(detach());
}

// Both walks go over a copy, since a hook may add or remove nodes.
void Node::enter() {
    if (std::exchange(running, true))
        return;
    ++visits;
    // The flag is already set, so a child that a hook adds enters at once. One that a hook took
    // away is skipped. The node's own hook comes after its children's.
    for (const auto& child : std::vector(children))
        if (child->parent == this)
            child->enter();
    onEnter();
}

void Node::exit() {
    if (!std::exchange(running, false))
        return;
    for (const auto& child : std::vector(children))
        if (child->parent == this)
            child->exit();
    onExit();
}

Transform Node::getTransform() const {
    Transform transform{{scale.x, 0}, {0, scale.y}, {}};
    if (tilt != Vec2{}) {
        const float aboutX = radians(tilt.x);
        const float aboutY = radians(tilt.y);
        transform =
            Transform{{std::cos(aboutY), 0}, {std::sin(aboutX) * std::sin(aboutY), std::cos(aboutX)}, {}} * transform;
    }
    if (rotation != 0) {
        const float cosine = std::cos(radians(rotation));
        const float sine = std::sin(radians(rotation));
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    // Shifts the result so that the anchor lands on the position. Content of 100 by 40, anchored
    // at its centre, scaled by 2 and placed at 200, 100 gets its origin at 100, 60.
    transform.origin = position - transform.apply(contentSize.at(anchor.x, anchor.y));
    return transform;
}

Transform Node::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

void Node::runAction(Action action) {
    actions.add(*this, std::move(action), {});
}

void Node::runNamedAction(std::string_view actionName, Action action) {
    actions.stop(actionName);
    actions.add(*this, std::move(action), actionName);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback) {
    schedules.stop(key);
    schedules.add(*this, forever(after(interval, std::move(callback))), key);
}

// The listener and ticking are left as they are.
void Node::cleanUp() {
    actions.stopAll();
    schedules.stopAll();
    for (const auto& child : children)
        child->cleanUp();
}

InputListener& Node::listen() {
    if (!listener)
        listener = std::make_unique<InputListener>();
    return *listener;
}

Color Node::handDown(Color shown) const {
    // What does not cascade is replaced by white or full opacity, so children then ignore this
    // node's own.
    return (cascadeColor ? shown : kWhite).withAlpha(cascadeOpacity ? shown.a : 255);
}

void Node::visit(Renderer& renderer, const Transform& parentToScene, Color inherited) {
    if (!visible)
        return;
    const Transform toScene = parentToScene * getTransform();
    const Color shown = inherited == kWhite ? color : color * inherited;
    const Color handedDown = handDown(shown);

    if (clipping)
        renderer.pushClip(toScene.apply(Rect::of(contentSize)));
    // This iterator stays in use across the drawing below, so a draw must not add or remove
    // children here.
    const auto front =
        std::find_if(children.begin(), children.end(), [](const auto& child) { return child->zOrder >= 0; });
    visitAll({children.begin(), front}, renderer, toScene, handedDown);
    // Only the node's own content is skipped at zero opacity, as children may not inherit it.
    if (shown.a > 0)
        draw(renderer, toScene, shown);
    visitAll({front, children.end()}, renderer, toScene, handedDown);
    if (clipping)
        renderer.popClip();
}

void Node::visitAll(std::span<const Ref<Node>> nodes, Renderer& renderer, const Transform& toScene, Color inherited) {
    for (auto node = nodes.begin(); node != nodes.end();) {
        if (!(*node)->layered) {
            (*node++)->visit(renderer, toScene, inherited);
            continue;
        }
        // Hidden siblings do not end the run, since they draw nothing between the groups.
        const auto end =
            std::find_if(node, nodes.end(), [](const auto& other) { return other->visible && !other->layered; });
        visitLayers({node, end}, renderer, toScene, inherited);
        node = end;
    }
}

void Node::visitLayers(std::span<const Ref<Node>> groups, Renderer& renderer, const Transform& toScene,
                       Color inherited) {
    // The count starts at 1 and grows as larger groups are met. Groups with parts A0, A1 and B0,
    // B1, B2 draw as A0, B0, A1, B1, B2. A group lends its transform and colour, but its own draw
    // and clipping are passed over.
    for (std::size_t layer = 0, layers = 1; layer < layers; ++layer) {
        for (const Ref<Node>& group : groups) {
            if (!group->visible || layer >= group->children.size())
                continue;
            layers = std::max(layers, group->children.size());
            if (Node& part = *group->children[layer]; part.visible)
                part.visit(renderer, toScene * group->getTransform(), group->handDown(group->color * inherited));
        }
    }
}

} // namespace engine
