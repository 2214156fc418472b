#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"

#include <functional>

namespace engine {

struct Vertex {
    Vec2 position; ///< In the scene.
    Vec2 texCoord; ///< In shares of the texture, from its top left.
    Color color;   ///< Premultiplied.
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// Gathers a frame's quads in draw order into as few batches as their materials allow; the GPU draws each in one call.
class Renderer {
public:
    /// As many as 16-bit indices reach.
    static constexpr std::size_t kQuadsPerBatch = 16384;

    struct Batch {
        Material material;
        Rect clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    void begin(Size viewSize, float surfacePixelsPerPoint);
    /// Runs the tasks left for the end of the frame; its batches are complete.
    void end();
    /// Counts the frames begun.
    std::uint64_t getFrameNumber() const { return frameNumber; }
    /// For work that can wait until the frame is batched, and then see what the frame did.
    void atEndOfFrame(std::function<void()> task) { endTasks.push_back(std::move(task)); }
    Size getViewSize() const { return view; }
    float getPixelsPerPoint() const { return pixelsPerPoint; }

    void drawQuad(const Material& material, const Quad& quad);
    /// Fills `target` with the part `texCoords` of the texture, given in shares from its top left.
    void drawRect(const Material& material, const Transform& toScene, const Rect& target, const Rect& texCoords,
                  Color color);
    /// Fills `target` with a picture, or with the `part` of it given in shares from its bottom left.
    void drawPicture(const Material& material, const Picture& picture, const Transform& toScene, const Rect& target,
                     Color color, const Rect& part = {0, 0, 1, 1});

    /// Narrows drawing to a rectangle of the scene.
    void pushClip(const Rect& area) { clips.push_back(clips.back().intersected(area)); }
    void popClip() { clips.pop_back(); }
    /// Where drawing reaches now, in the scene.
    const Rect& getClip() const { return clips.back(); }

    /// Keeps a texture that its owner gives up in mid-frame until the quads that use it are drawn.
    void keepForThisFrame(Ref<Texture> texture) { kept.push_back(std::move(texture)); }

    const std::vector<Quad>& getQuads() const { return quads; }
    const std::vector<Batch>& getBatches() const { return batches; }

private:
    Size view;
    float pixelsPerPoint = 1;
    std::vector<Rect> clips;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    std::vector<Ref<Texture>> kept;
    std::vector<std::function<void()>> endTasks;
    std::uint64_t frameNumber = 0;
};

} // namespace engine
