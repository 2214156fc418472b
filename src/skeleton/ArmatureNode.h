#pragma once

#include "core/Namespace.h"
#include "engine/armature/WorldClock.h"
#include "engine/scene/Node.h"

namespace kavrin {

class ArmatureEventDispatcher;
class SceneArmature;
class SceneSlot;

/// A skeletal effect as a node of the scene. It moves while it is visible and in the running scene, and a clean-up
/// does not stop it. Without an armature it draws nothing and keeps its requests until it is given one.
class ArmatureNode : public Node, public Animatable {
public:
    using CompleteListener = std::function<void(ArmatureNode&)>;

    ArmatureNode();
    ~ArmatureNode() override;

    static Ref<ArmatureNode> create(std::unique_ptr<SceneArmature> armature);
    /// A node that `clock` drives in place of the stage; by default that is `service<WorldClock>()`.
    static Ref<ArmatureNode> createWithWorldClock(std::unique_ptr<SceneArmature> armature, WorldClock* clock = nullptr);

    /// Blends into the animation for `fadeIn` seconds and then plays `playTimes` passes (0 without end) of `duration`
    /// seconds each. -1 takes the skeleton's own value.
    void gotoAndPlay(std::string_view animation, float fadeIn = -1, float duration = -1, int playTimes = -1);
    /// Goes on after `stop`.
    void play();
    void stop();

    /// Called once at the end of each finite play. It may remove the node, play again or set another listener.
    void setCompleteListener(CompleteListener listener) { completeListener = std::move(listener); }
    void removeWhenComplete();
    void hideWhenComplete();

    /// Repaints the pictures of the bones whose names begin with "color_".
    void setBaseColor(Color color);

    /// Around what the armature shows, in the parent's coordinates.
    Rect getBoundingBox() const;
    /// The same in the node's own coordinates.
    Rect getInnerBoundingBox() const;

    // An empty node has none of these.
    SceneArmature* getArmature() const { return armature.get(); }
    SceneSlot* getSceneSlot(std::string_view name) const;
    Ref<Node> getDisplayNode() const;
    ArmatureEventDispatcher* getEngineDispatcher() const;

    void advanceTime(float seconds) override;

    /// Gives an empty node the armature whose data has now been loaded, and carries out the kept requests.
    void loadingDataCallBack(const std::string& armatureName, bool isLoaded);

private:
    struct PlayRequest {
        /// Empty for `play`.
        std::string animation;
        float fadeIn = -1;
        float duration = -1;
        int playTimes = -1;
    };

    void initWithArmature(std::unique_ptr<SceneArmature> built);
    void carryOutRequests();
    void onFrame(float dt) override { advanceTime(dt); }

    std::unique_ptr<SceneArmature> armature;
    CompleteListener completeListener;

    std::optional<PlayRequest> pendingPlay;
    bool isStopPending = false;
    std::optional<Color> pendingBaseColor;
};

} // namespace kavrin
