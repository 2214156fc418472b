#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the way that the node has just moved. The lower half of a picture file is stretched over its
/// length, so a round picture makes a tail that is widest at the node.
class Streak : public Node {
public:
    /// The ribbon gains a joint whenever the node has moved `minSegment` points; a joint lasts `fadeSeconds`.
    Streak(std::string_view file, float fadeSeconds, float minSegment, float width);

    void setPicture(std::string_view file);
    /// Forgets the way so far and stands at `start`.
    void reset(Vec2 start);

protected:
    void onFrame(float dt) override;
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;

private:
    struct Joint {
        /// In the parent's coordinates.
        Vec2 point;
        float age = 0;
    };

    /// The ribbon's left and right edge at a joint.
    std::array<Vertex, 2> edgesAt(std::size_t index, const Transform& parentToScene, Color shown) const;

    Ref<Texture> texture;
    float lifespan;
    float shortestSegment;
    float ribbonWidth;
    /// The oldest first.
    std::vector<Joint> joints;
};

} // namespace engine
