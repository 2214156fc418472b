/*
 * Builds a Picture from a file or frame name; one without a texture still carries its file name,
 * with an empty size.
 */
#include "engine/render/Picture.h"

#include "engine/render/SpriteSheets.h"
#include "engine/render/Texture.h"

namespace engine {

Picture pictureFile(std::string_view file) {
    auto texture = textures().get(file);
    const Size size = texture ? texture->getSize() : Size{};
    return {std::move(texture), Rect::of(size), false, size, {}, std::string(file)};
}

Picture sheetFrame(std::string_view name) {
    return spriteSheets().get(name);
}

} // namespace engine
