/*
 * Drives one tree of nodes under a root that lives as long as the stage. A tick first gathers the
 * nodes with work, then steps them in three passes; render walks the same tree with the current
 * view. Setting the frame size also resets the view, so the design resolution has to be set after
 * it.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Service.h"
#include "engine/base/WallClock.h"
#include "engine/net/HttpClient.h"

#include <algorithm>

namespace engine {

Stage::Stage() {
    root->enter();
}

// An action may hold the very node that runs it; stopping it lets both go.
Stage::~Stage() {
    root->cleanUp();
}

void Stage::setFrameSize(Size pixels) {
    frameSize = pixels;
    view = pixels;
}

void Stage::setDesignResolution(Size design, FitPolicy policy) {
    const Size byWidth{design.width, std::round(frameSize.height * design.width / frameSize.width)};
    const Size byHeight{std::round(frameSize.width * design.height / frameSize.height), design.height};
    // A 480 by 800 frame and a 320 by 480 design give 320 by 533 or 288 by 480; NoBorder takes the
    // second, as 533 exceeds 480.
    const bool fixWidth =
        policy == FitPolicy::FixedWidth || (policy == FitPolicy::NoBorder && byWidth.height <= design.height);
    view = fixWidth ? byWidth : byHeight;
}

void Stage::runScene(Ref<Node> scene) {
    root->removeAllChildren();
    if (scene)
        root->addChild(std::move(scene));
}

void Stage::collectActive(const Ref<Node>& node) {
    if (node->ticking || !node->actions.isEmpty() || !node->schedules.isEmpty()) {
        node->actions.beginFrame();
        node->schedules.beginFrame();
        // The reference keeps the node alive through all passes, even if a callback takes it out
        // of the tree.
        active.push_back(node);
    }
    for (const auto& child : node->children)
        collectActive(child);
}

void Stage::tick(float dt) {
    wallClock().advance(dt);
    if (paused)
        return;

    // The queue is emptied first, so a callback that postpones another adds to the next frame's
    // queue, not to the one being walked.
    for (const auto& callback : std::exchange(postponed, {}))
        callback();
    http().deliverReplies();

    collectActive(root);
    for (const auto& node : active)
        node->actions.step(dt);
    for (const auto& node : active)
        if (node->ticking && node->running)
            node->onFrame(dt);
    for (const auto& node : active)
        node->schedules.step(dt);
    active.clear();
}

bool Stage::isAtRest() const {
    return postponed.empty() && !isMoving(*root);
}

bool Stage::isMoving(const Node& node) {
    return node.actions.hasEnding() ||
           std::ranges::any_of(node.children, [](const Ref<Node>& child) { return isMoving(*child); });
}

const Renderer& Stage::render(float pixelsPerPoint) {
    renderer.begin(view, pixelsPerPoint);
    root->visit(renderer, {}, kWhite);
    renderer.end();
    return renderer;
}

void Stage::pause() {
    input.cancelTouches();
    paused = true;
}

Stage& stage() {
    return service<Stage>();
}

} // namespace engine
