/*
 * Records the node's way as ageing joints and draws a textured quad between each two neighbours.
 * Each frame ages, drops and adds joints, and drawing only reads them. Joints do not move with the
 * node, so the ribbon already laid stays where it is.
 */
#include "engine/scene/Streak.h"

#include "engine/render/Texture.h"

namespace engine {

Streak::Streak(std::string_view file, float fadeSeconds, float minSegment, float width)
    : lifespan(fadeSeconds), shortestSegment(minSegment), ribbonWidth(width) {
    setPicture(file);
    setTicking(true);
}

void Streak::setPicture(std::string_view file) {
    texture = textures().get(file);
}

void Streak::reset(Vec2 start) {
    setPosition(start);
    joints.assign(1, {start});
}

void Streak::onFrame(float dt) {
    for (Joint& joint : joints)
        joint.age += dt;
    std::erase_if(joints, [this](const Joint& joint) { return joint.age >= lifespan; });
    if (joints.empty() || (getPosition() - joints.back().point).length() >= shortestSegment)
        joints.push_back({getPosition()});
}

void Streak::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    if (!texture)
        return;
    // Joints are in the parent's coordinates, so the node's own transform is taken back out.
    const Transform parentToScene = toScene * getTransform().inverted();
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const auto older = edgesAt(i - 1, parentToScene, shown);
        const auto newer = edgesAt(i, parentToScene, shown);
        renderer.drawQuad({texture.get(), kBlendNormal, nullptr}, {older[0], older[1], newer[0], newer[1]});
    }
}

std::array<Vertex, 2> Streak::edgesAt(std::size_t index, const Transform& parentToScene, Color shown) const {
    // At least 1, since draw asks for edges only when there are two joints, so the division by it
    // below holds.
    const std::size_t last = joints.size() - 1;
    const Vec2 heading = joints[std::min(index + 1, last)].point - joints[index > 0 ? index - 1 : 0].point;
    const float length = heading.length();
    // The turned heading is as long as the heading itself, hence the division; coinciding
    // neighbours give a ribbon of no width there.
    const Vec2 toLeft = length > 0 ? Vec2{-heading.y, heading.x} * (ribbonWidth / 2 / length) : Vec2{};

    const Joint& joint = joints[index];
    // Three joints get 1, 0.75 and 0.5, oldest to newest.
    const float down = mix(1, 0.5f, static_cast<float>(index) / static_cast<float>(last));
    const Color color = (shown * kWhite.withAlpha(toChannel(255 * (1 - joint.age / lifespan)))).premultiplied();
    return {{{parentToScene.apply(joint.point + toLeft), {0, down}, color},
             {parentToScene.apply(joint.point - toLeft), {1, down}, color}}};
}

} // namespace engine
