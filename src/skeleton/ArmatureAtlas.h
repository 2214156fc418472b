#pragma once

#include "core/Namespace.h"
#include "engine/armature/TextureAtlas.h"
#include "engine/render/Picture.h"

namespace kavrin {

/// An atlas whose image is a texture of the texture cache.
class ArmatureAtlas : public TextureAtlas {
public:
    using TextureAtlas::TextureAtlas;

    /// None when the image is missing.
    Ref<Texture> getTexture() const;
    /// Makes sure that the cache holds the texture.
    void reloadTexture() const { getTexture(); }

    /// One of the atlas's pictures, with the margins that were trimmed off it.
    Picture getPicture(const TextureData& texture) const;
};

} // namespace kavrin
