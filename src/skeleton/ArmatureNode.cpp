/*
 * Puts a skeletal animation into the scene graph and keeps play, stop and colour requests for a
 * node that has no armature yet. A request goes into a pending field, and carryOutRequests empties
 * those fields into the armature, at once if there is one, or else after loadingDataCallBack has
 * built it. Time reaches the armature through advanceTime, called by the node's own ticking or by
 * a world clock. The armature's complete event comes back through its dispatcher to
 * completeListener.
 */
#include "skeleton/ArmatureNode.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "skeleton/ArmatureFactory.h"
#include "skeleton/SceneArmature.h"

namespace kavrin {

ArmatureNode::ArmatureNode() {
    setCascadeOpacity(true);
    setCascadeColor(true);
}

ArmatureNode::~ArmatureNode() {
    if (armature)
        logDebug("~ArmatureNode: {}", armature->getName());
}

Ref<ArmatureNode> ArmatureNode::create(std::unique_ptr<SceneArmature> armature) {
    auto node = make<ArmatureNode>();
    node->initWithArmature(std::move(armature));
    node->setTicking(true);
    return node;
}

// Ticking is not turned on here: if the clock and onFrame both called advanceTime, the animation
// would run at double speed.
Ref<ArmatureNode> ArmatureNode::createWithWorldClock(std::unique_ptr<SceneArmature> armature, WorldClock* clock) {
    auto node = make<ArmatureNode>();
    node->initWithArmature(std::move(armature));
    (clock ? *clock : service<WorldClock>()).add(node);
    return node;
}

void ArmatureNode::initWithArmature(std::unique_ptr<SceneArmature> built) {
    if (!built)
        return;
    armature = std::move(built);
    addChild(armature->getDisplayNode());
    armature->getEngineDispatcher().addListener(ArmatureEventType::Complete, [this](const ArmatureEvent&) {
        // A copy, since the listener may replace itself.
        if (const CompleteListener listener = completeListener)
            listener(*this);
    });
}

void ArmatureNode::gotoAndPlay(std::string_view animation, float fadeIn, float duration, int playTimes) {
    // Only the latest play is kept, and it cancels a stop that was waiting. A stop asked for after
    // the play stays pending beside it.
    pendingPlay = PlayRequest{std::string(animation), fadeIn, duration, playTimes};
    isStopPending = false;
    carryOutRequests();
}

void ArmatureNode::play() {
    gotoAndPlay({});
}

void ArmatureNode::stop() {
    isStopPending = true;
    carryOutRequests();
}

void ArmatureNode::setBaseColor(Color color) {
    pendingBaseColor = color;
    carryOutRequests();
}

void ArmatureNode::carryOutRequests() {
    if (!armature)
        return;
    Animation& animation = armature->getAnimation();
    // Each request is taken out of its field before it acts, so it is carried out once. Play goes
    // before stop, because a stop still pending here was asked for after the play.
    if (const auto request = std::exchange(pendingPlay, std::nullopt)) {
        if (request->animation.empty())
            animation.play();
        else if (!animation.gotoAndPlay(request->animation, request->fadeIn, request->duration, request->playTimes))
            files().reportMissing("animation " + request->animation + " of " + armature->getName());
    }
    if (std::exchange(isStopPending, false))
        animation.stop();
    if (const auto color = std::exchange(pendingBaseColor, std::nullopt))
        armature->applyBaseColor(*color);
}

void ArmatureNode::removeWhenComplete() {
    setCompleteListener([](ArmatureNode& node) { node.removeFromParent(); });
}

void ArmatureNode::hideWhenComplete() {
    setCompleteListener([](ArmatureNode& node) { node.setVisible(false); });
}

Rect ArmatureNode::getBoundingBox() const {
    return armature ? getTransform().apply(getInnerBoundingBox()) : Rect{};
}

Rect ArmatureNode::getInnerBoundingBox() const {
    return armature ? armature->getSceneBoundingBox() : Rect{};
}

SceneSlot* ArmatureNode::getSceneSlot(std::string_view name) const {
    return armature ? armature->getSceneSlot(name) : nullptr;
}

Ref<Node> ArmatureNode::getDisplayNode() const {
    return armature ? armature->getDisplayNode() : nullptr;
}

ArmatureEventDispatcher* ArmatureNode::getEngineDispatcher() const {
    return armature ? &armature->getEngineDispatcher() : nullptr;
}

void ArmatureNode::advanceTime(float seconds) {
    if (!armature || !isVisible())
        return;
    // A complete listener run during this call may remove the node from its parent and so drop the
    // last other reference. This one keeps the node and its armature alive until the call returns.
    const auto keepAlive = shared_from_this();
    armature->advanceTime(seconds);
}

void ArmatureNode::loadingDataCallBack(const std::string& armatureName, bool isLoaded) {
    if (!isLoaded || armature)
        return;
    // If the build fails, the node stays empty and carryOutRequests returns at once, so the
    // requests are kept for a later call.
    initWithArmature(ArmatureFactory::getInstance().buildSceneArmature({.armature = armatureName}));
    if (!armature)
        logWarning("Error: loadingDataCallBack: cant load armature {}", armatureName);
    carryOutRequests();
}

} // namespace kavrin
