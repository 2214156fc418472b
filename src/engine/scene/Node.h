#pragma once

#include "engine/actions/ActionList.h"
#include "engine/base/Ref.h"
#include "engine/input/InputListener.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Renderer;

/// One thing in the scene tree. The origin is at the bottom left, y points up, rotation is clockwise in degrees,
/// and a child's position counts from its parent's bottom-left content corner.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Tree. Children draw by z-order, ties in order of arrival, negative z behind the parent.

    /// Makes a child in place: `auto star = add<Sprite>("star.png");`
    template <class T = Node, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Takes the child from its former parent, if any. Without `z` it keeps its z-order.
    void addChild(Ref<Node> child, std::optional<int> z = std::nullopt);
    /// Also cleans up: every action and schedule of the subtree stops.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent; }
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    Ref<Node> getChildByTag(int wanted) const;

    void setZOrder(int z);
    int getZOrder() const { return zOrder; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getName() const { return name; }

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running; }

    // Placement

    void setPosition(Vec2 point) { position = point; }
    void setPosition(float x, float y) { position = {x, y}; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }

    /// The point of the content, in shares of its size, that stands at the position.
    void setAnchorPoint(Vec2 shares) { anchor = shares; }
    Vec2 getAnchorPoint() const { return anchor; }
    virtual void setContentSize(Size size) { contentSize = size; }
    Size getContentSize() const { return contentSize; }

    virtual void setScale(float factor) { scale = {factor, factor}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }

    void setRotation(float angle) { rotation = angle; }
    float getRotation() const { return rotation; }
    /// Rotation about the x and the y axis, seen without perspective.
    void setTilt(Vec2 angles) { tilt = angles; }
    Vec2 getTilt() const { return tilt; }

    /// From the node's own coordinates to its parent's.
    virtual Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getWorldTransform().inverted().apply(world); }
    /// Where the anchor point stands in the scene.
    Vec2 getWorldPosition() const { return parent ? parent->toWorld(position) : position; }
    /// The upright box around the content, in the parent's coordinates.
    Rect getBoundingBox() const { return getTransform().apply(Rect::of(contentSize)); }
    /// Whether the content lies under a point of the scene.
    bool covers(Vec2 world) const { return Rect::of(contentSize).contains(toLocal(world)); }

    // Look

    virtual void setVisible(bool shown) { visible = shown; }
    bool isVisible() const { return visible; }
    /// Running, and visible together with all its ancestors.
    bool isOnScreen() const { return running && visible && (!parent || parent->isOnScreen()); }

    virtual void setOpacity(int opacity) { color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    virtual int getOpacity() const { return color.a; }
    /// The tint; its alpha is not used.
    virtual void setColor(Color tint) { color = tint.withAlpha(color.a); }
    virtual Color getColor() const { return color.withAlpha(255); }
    void setCascadeOpacity(bool on) { cascadeOpacity = on; }
    void setCascadeColor(bool on) { cascadeColor = on; }

    /// Draws and touches the subtree only inside the upright box around the content.
    void setClipping(bool on) { clipping = on; }

    /// For the tiles of a grid, which are bare groups of the same parts and do not overlap. Layered siblings next to
    /// each other in the order are drawn together: every first child, then every second, so that like parts share a
    /// batch.
    void setLayered(bool on) { layered = on; }

    // Time. All of it passes only while the node is running, from the frame after it was asked for.

    virtual void runAction(Action action);
    /// Replaces the running action of that name and leaves the others alone.
    void runNamedAction(std::string_view actionName, Action action);
    void stopAction(std::string_view actionName) { actions.stop(actionName); }
    void stopAllActions() { actions.stopAll(); }
    bool hasActions() const { return !actions.isEmpty(); }

    /// Calls back every `interval` seconds, or every frame for 0, in place of an earlier schedule with the key.
    void schedule(std::string_view key, float interval, std::function<void()> callback);

    /// Stops every action and schedule of the subtree.
    void cleanUp();

    /// Switches `onFrame` on or off. Unlike a schedule, this outlasts a clean-up.
    void setTicking(bool on) { ticking = on; }

    // Input

    InputListener& listen();

protected:
    /// The node and its subtree have joined the running scene.
    virtual void onEnter() {}
    /// The node and its subtree have left it.
    virtual void onExit() {}
    virtual void onFrame(float /*dt*/) {}
    /// Draws the node's own content; `shown` is its tint and opacity with what cascades from above.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toScene*/, Color /*shown*/) {}

private:
    friend class Input;
    friend class Stage;

    void insertChild(Ref<Node> child);
    Ref<Node> detach();
    void enter();
    void exit();
    Color handDown(Color shown) const;
    void visit(Renderer& renderer, const Transform& parentToScene, Color inherited);
    static void visitAll(std::span<const Ref<Node>> nodes, Renderer& renderer, const Transform& toScene,
                         Color inherited);
    static void visitLayers(std::span<const Ref<Node>> groups, Renderer& renderer, const Transform& toScene,
                            Color inherited);

    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    int zOrder = 0;
    int tag = -1;
    std::string name;

    Vec2 position;
    Vec2 anchor;
    Size contentSize;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 tilt;

    Color color;
    bool visible = true;
    bool cascadeOpacity = false;
    bool cascadeColor = false;
    bool clipping = false;
    bool layered = false;

    bool running = false;
    bool ticking = false;
    unsigned visits = 0; ///< How often the node has joined the scene.
    ActionList actions;
    ActionList schedules;
    std::unique_ptr<InputListener> listener;
};

} // namespace engine
