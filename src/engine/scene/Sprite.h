#pragma once

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, anchored at its centre: `Sprite("a/file.png")` or `Sprite(sheetFrame("name.png"))`.
class Sprite : public Node {
public:
    explicit Sprite(Picture shown = {});
    explicit Sprite(std::string_view file) : Sprite(pictureFile(file)) {}

    /// The content takes the picture's size; a size set later stretches the picture.
    virtual void setPicture(Picture shown);
    const Picture& getPicture() const { return picture; }

    void setBlend(Blend value) { blend = value; }
    Blend getBlend() const { return blend; }
    /// None means the default program.
    void setShading(Ref<const Shading> value) { shading = std::move(value); }
    const Ref<const Shading>& getShading() const { return shading; }

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;
    Material getMaterial() const { return {picture.texture.get(), blend, shading.get()}; }

private:
    Picture picture;
    Blend blend = kBlendNormal;
    Ref<const Shading> shading;
};

} // namespace engine
