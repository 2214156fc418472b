/*
 * Turns an atlas entry into a picture to draw, asking the texture cache for its image each time.
 */
#include "skeleton/ArmatureAtlas.h"

#include "engine/render/Texture.h"

namespace kavrin {

Ref<Texture> ArmatureAtlas::getTexture() const {
    return textures().get(getData().imagePath);
}

Picture ArmatureAtlas::getPicture(const TextureData& texture) const {
    const Size trimmed = texture.getUprightSize();
    // An untrimmed picture has no frame; its own size then stands in, and the offset comes to
    // zero.
    const Rect frame = texture.frame.value_or(Rect::of(trimmed));
    // The offset's y takes the opposite sign to x.
    return {.texture = getTexture(),
            .region = {texture.region.x, texture.region.y, trimmed.width, trimmed.height},
            .rotated = texture.rotated,
            .size = frame.size(),
            .offset = {frame.x + (frame.width - trimmed.width) / 2, (trimmed.height - frame.height) / 2 - frame.y},
            .name = texture.name};
}

} // namespace kavrin
