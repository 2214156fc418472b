#pragma once

#include "engine/armature/TextureAtlasData.h"

namespace engine {

/// A registered atlas. A subclass knows how its image is loaded.
class TextureAtlas {
public:
    explicit TextureAtlas(TextureAtlasData data) : data(std::move(data)) {}
    virtual ~TextureAtlas() = default;

    const TextureAtlasData& getData() const { return data; }

private:
    TextureAtlasData data;
};

} // namespace engine
