/*
 * Collects a frame's quads in one array and cuts it into batches that share material and clip. The
 * drawing methods all end in drawQuad, which looks only at the newest batch, so the drawing order
 * is kept. begin resets everything and must come before any drawing, since it supplies the clip
 * that drawQuad reads.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

Quad makeQuad(const Transform& toScene, const Rect& target, const std::array<Vec2, 4>& texCoords, Color color) {
    const Color tint = color.a == 255 ? color : color.premultiplied();
    const Vec2 corner = toScene.apply(Vec2{target.x, target.y});
    const Vec2 across = toScene.xAxis * target.width;
    const Vec2 up = toScene.yAxis * target.height;
    return {{{corner, texCoords[0], tint},
             {corner + across, texCoords[1], tint},
             {corner + up, texCoords[2], tint},
             {corner + across + up, texCoords[3], tint}}};
}

/// The texture coordinates of a point given in points from the bottom left of a picture's pixels.
Vec2 texCoordAt(const Picture& picture, float x, float y) {
    const Rect& region = picture.region;
    // Texture rows run downwards, hence the flip when upright. For a region 30 by 10 at (100, 50),
    // the picture's bottom left is at (100, 60) upright, but at (100, 50) when rotated, and its
    // top left is then at (110, 50).
    const Vec2 point =
        picture.rotated ? Vec2{region.x + y, region.y + x} : Vec2{region.x + x, region.y + region.height - y};
    const Size size = picture.texture->getSize();
    return {point.x / size.width, point.y / size.height};
}

} // namespace

void Renderer::begin(Size viewSize, float surfacePixelsPerPoint) {
    view = viewSize;
    pixelsPerPoint = surfacePixelsPerPoint;
    clips.assign(1, Rect::of(view));
    quads.clear();
    batches.clear();
    // Released only now, because the last frame's batches pointed to these textures without owning
    // them.
    kept.clear();
    endTasks.clear();
    ++frameNumber;
}

void Renderer::end() {
    // By index, since a task may leave another.
    for (std::size_t i = 0; i < endTasks.size(); ++i)
        endTasks[i]();
    endTasks.clear();
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    const Rect& clip = clips.back();
    // Materials that alternate as A, B, A make three batches. 40000 quads alike make batches of
    // 16384, 16384 and 7232.
    if (batches.empty() || batches.back().material != material || batches.back().clip != clip ||
        batches.back().quadCount == kQuadsPerBatch)
        batches.push_back({material, clip, quads.size(), 0});
    ++batches.back().quadCount;
    quads.push_back(quad);
}

void Renderer::drawRect(const Material& material, const Transform& toScene, const Rect& target, const Rect& texCoords,
                        Color color) {
    const float upper = texCoords.y;
    const float lower = texCoords.y + texCoords.height;
    drawQuad(
        material,
        makeQuad(toScene, target,
                 {{{texCoords.x, lower}, {texCoords.right(), lower}, {texCoords.x, upper}, {texCoords.right(), upper}}},
                 color));
}

void Renderer::drawPicture(const Material& material, const Picture& picture, const Transform& toScene,
                           const Rect& target, Color color, const Rect& part) {
    if (!picture.texture || target.isEmpty())
        return;

    // All in points of the untrimmed picture: what is wanted, where there are pixels, and what is both.
    const Size size = picture.size;
    const Rect wanted{part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height};
    // The bottom left of the pixels within the untrimmed picture. For a size of 100 by 80, a
    // region of 60 by 40 and an offset of (5, -10), it is (50 - 30 + 5, 40 - 20 - 10) = (25, 10).
    const Vec2 margin = size.centre() - picture.region.size().centre() + picture.offset;
    const Rect drawn = wanted.intersected({margin.x, margin.y, picture.region.width, picture.region.height});
    if (drawn.isEmpty())
        return;

    // `wanted` has an area here, or `drawn` would have been empty. If its left half, 50 wide,
    // fills a target 200 wide, the stretch is 4, and pixels that start at 25 are placed 100 from
    // the target's left.
    const Vec2 stretch{target.width / wanted.width, target.height / wanted.height};
    const Rect place{target.x + (drawn.x - wanted.x) * stretch.x, target.y + (drawn.y - wanted.y) * stretch.y,
                     drawn.width * stretch.x, drawn.height * stretch.y};
    const Rect pixels{drawn.x - margin.x, drawn.y - margin.y, drawn.width, drawn.height};
    drawQuad(material,
             makeQuad(toScene, place,
                      {texCoordAt(picture, pixels.x, pixels.y), texCoordAt(picture, pixels.right(), pixels.y),
                       texCoordAt(picture, pixels.x, pixels.top()), texCoordAt(picture, pixels.right(), pixels.top())},
                      color));
}

} // namespace engine
