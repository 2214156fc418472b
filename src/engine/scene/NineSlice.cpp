/*
 * Draws a picture as a grid of three by three cells, cut at the same caps in the picture and in
 * the content. The corners keep their size while the cells between them stretch.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float kLargestCap = 28;

/// Where one axis is cut: in the content, in points, and in the picture, in shares.
struct Cuts {
    std::array<float, 4> target;
    std::array<float, 4> source;
};

Cuts cut(float pictureLength, float targetLength) {
    // A length of 60 drawn at 100 has caps of 20: cuts at 0, 20, 80, 100 and shares 0, 1/3, 2/3,
    // 1. Drawn at 30, the caps shrink to 15 and the middle vanishes.
    const float cap = std::min(pictureLength / 3, kLargestCap);
    const float drawn = std::min(cap, targetLength / 2);
    return {{0, drawn, targetLength - drawn, targetLength}, {0, cap / pictureLength, 1 - cap / pictureLength, 1}};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void NineSlice::setPicture(Picture shown) {
    // Read first, because the base call overwrites the content size with the picture's.
    const Size size = getContentSize();
    Sprite::setPicture(std::move(shown));
    if (size != Size{})
        setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    const Picture& source = getPicture();
    if (!source.texture)
        return;
    // With nothing to stretch, one quad shows the same as nine.
    if (getContentSize() == source.size)
        return Sprite::draw(renderer, toScene, shown);
    const Cuts across = cut(source.size.width, getContentSize().width);
    const Cuts up = cut(source.size.height, getContentSize().height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            renderer.drawPicture(getMaterial(), source, toScene, cell(across.target, up.target, column, row), shown,
                                 cell(across.source, up.source, column, row));
}

} // namespace engine
