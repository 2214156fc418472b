#pragma once

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// How the design resolution meets a frame of another shape.
enum class FitPolicy {
    FixedWidth,  ///< The view is as wide as designed and as high as the frame's shape makes it.
    FixedHeight, ///< The other way round.
    NoBorder,    ///< The design covers the frame, and the view is the part of it that shows.
};

/// Runs the scene: its size, its frames, its input and its drawing. Whoever owns the window calls `tick` and `render`.
class Stage {
public:
    Stage();
    ~Stage();

    /// The surface in pixels, as the application finds it at launch.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize; }
    void setDesignResolution(Size design, FitPolicy policy);
    /// What shows of the scene, in points from (0, 0).
    Size getViewSize() const { return view; }

    /// Shows this scene in place of the last; none leaves the stage empty.
    void runScene(Ref<Node> scene);
    Node& getRoot() { return *root; }
    Input& getInput() { return input; }

    void setFrameInterval(float seconds) { frameInterval = seconds; }
    float getFrameInterval() const { return frameInterval; }

    /// One frame: the wall clock, replies and postponed calls, then actions, `onFrame` and schedules.
    void tick(float dt);
    /// Calls back at the start of the next frame.
    void nextFrame(std::function<void()> callback) { postponed.push_back(std::move(callback)); }

    /// Nothing in the scene is on its way: no action that comes to an end runs, and no call waits for the next frame.
    /// What goes on forever, and what a schedule repeats, may go on; nodes that move themselves in `onFrame`
    /// (skeletons, particles, a list scrolling on) are not asked. Walks the whole scene.
    bool isAtRest() const;

    /// Batches the scene for a surface with that many pixels to the point. Needs no GL.
    const Renderer& render(float pixelsPerPoint = 1);

    /// No frames pass while the stage is paused.
    void pause();
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    /// Asks the owner of the window to end the main loop.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

private:
    void collectActive(const Ref<Node>& node);
    static bool isMoving(const Node& node);

    Size frameSize{480, 800};
    Size view = frameSize;
    float frameInterval = 1.0f / 60;
    bool paused = false;
    bool quitting = false;

    Ref<Node> root = make<Node>();
    Input input{root};
    Renderer renderer;
    std::vector<Ref<Node>> active;
    std::vector<std::function<void()>> postponed;
};

Stage& stage();

inline Size viewSize() {
    return stage().getViewSize();
}

} // namespace engine
