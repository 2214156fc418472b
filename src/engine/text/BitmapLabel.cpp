/*
 * Gives `Label` the line height and advances of a bitmap font to lay the text out with, then draws
 * a rectangle of the font's texture at each pen position that comes back.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/files/AssetCache.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fntFile)
    : BitmapLabel(text, cachedAsset<BitmapFont>(fntFile)) {}

// The lambda holds a reference of its own, because the base is built before the member `font`.
BitmapLabel::BitmapLabel(std::string_view text, const Ref<BitmapFont>& loadedFont)
    : Label(text, {loadedFont->getLineHeight(),
                   [loadedFont](char32_t letter) { return loadedFont->getGlyph(letter).advance; }}),
      font(loadedFont) {}

void BitmapLabel::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    const Material material{font->getTexture(), kBlendNormal, nullptr};
    for (const auto& [letter, pen] : getLetters()) {
        const auto [box, texCoords, advance] = font->getGlyph(letter);
        // A letter the font lacks has an empty box and draws nothing.
        if (!box.isEmpty())
            renderer.drawRect(material, toScene, {pen.x + box.x, pen.y + box.y, box.width, box.height}, texCoords,
                              shown);
    }
}

} // namespace engine
