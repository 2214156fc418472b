#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

#include <map>
#include <string_view>

namespace engine {

/// Pixels that quads are drawn with, always premultiplied. The GPU takes them when they are first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Backed by a picture file, which is not decoded before it is drawn.
    Texture(std::string asset, Size points) : file(std::move(asset)), size(points) {}
    /// Backed by premultiplied pixels in memory, one to the point, which may change.
    explicit Texture(Image pixels);

    Size getSize() const { return size; }
    /// Empty for a texture in memory.
    const std::string& getFile() const { return file; }

    const Image& getImage() const { return image; }
    /// The pixels of a texture in memory, for a change within the given rows.
    Image& editRows(int firstRow, int rowCount);

    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// The rows edited since the last call.
    Rows takeEditedRows() { return std::exchange(edited, {}); }
    /// What a file texture's pixels take once decoded.
    std::size_t getFileBytes() const;

private:
    std::string file;
    Size size;
    Image image;
    Rows edited;
};

/// Holds each picture file's texture for the run. Files have two pixels to the point.
class TextureCache {
public:
    /// None for a file that is missing or no picture, which is reported.
    Ref<Texture> get(std::string_view file);

private:
    std::map<std::string, Ref<Texture>, std::less<>> loaded;
};

TextureCache& textures();

} // namespace engine
