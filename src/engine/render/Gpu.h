#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The only class that speaks OpenGL ES. It draws a renderer's batches into the current context, whose end frees
/// whatever it made.
class Gpu {
public:
    /// Beyond this many bytes of picture files, those longest out of sight are dropped, to be read again when needed.
    static constexpr std::size_t kPictureBudget = 32 << 20;

    Gpu();

    /// Clears the surface and draws into `viewport`, in pixels from the bottom left.
    void draw(const Renderer& frame, const Rect& viewport);
    Image readPixels(int width, int height) const;

private:
    struct Uploaded {
        std::weak_ptr<Texture> owner;
        unsigned name = 0;
        /// Zero for a texture that has no file to come back from.
        std::size_t fileBytes = 0;
        long lastDrawn = 0;
    };

    void dropUnusedTextures();
    void loadTextures(const Renderer& frame);
    void keepToBudget();
    void bindTexture(Texture& texture);
    void useShading(const Shading* shading, Size view);
    unsigned link(const Ref<const ShaderProgram>& source);

    bool mipmapsAnySize = false;
    long frameNumber = 0;
    Ref<Texture> white;
    std::map<const Texture*, Uploaded> uploads;
    std::map<Ref<const ShaderProgram>, unsigned> programs;
};

} // namespace engine
