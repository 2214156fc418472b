#pragma once

#include "engine/render/Picture.h"

#include <map>

namespace engine {

/// A font of ready-made letters on one picture, described by a ".fnt" text whose measures are in points.
class BitmapFont {
public:
    struct Glyph {
        /// From the pen's x and the top of the line.
        Rect box;
        Rect texCoords;
        float advance = 0;
    };

    /// An unusable file is reported missing and gives a font without letters.
    explicit BitmapFont(std::string fntFile);

    float getLineHeight() const { return lineHeight; }
    Texture* getTexture() const { return texture.get(); }
    /// A letter that the font lacks is reported missing and takes no room.
    Glyph getGlyph(char32_t letter) const;

private:
    void readLine(std::string_view line);
    void readGlyph(std::string_view line);

    std::string file;
    float lineHeight = 0;
    Ref<Texture> texture;
    std::map<char32_t, Glyph> glyphs;
};

} // namespace engine
