#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kPageSide = 1024;
/// Beyond this many pixels to the point, a page has twice the side.
constexpr float kDenseSurface = 1.5f;
/// Shelf heights are multiples of this, so that glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;
/// Clear pixels around each glyph, for filtering to fade into.
constexpr int kMargin = 1;

/// Pixels that a drawn letter may cover beyond its grown shape: the rounding to whole pixels, the place within a pixel
/// and the clear margin.
constexpr float kInkSpill = 3;

/// Whether the letter would lie wholly outside the clip.
bool isCutOff(const Renderer& renderer, TrueTypeFont& font, const GlyphStyle& style, const Transform& toScene,
              Vec2 pen) {
    const float size = static_cast<float>(style.size) / GlyphStyle::kUnitsPerPixel;
    const float spill = static_cast<float>(style.outline) / GlyphStyle::kUnitsPerPixel + kInkSpill;
    const Rect ink = font.getInkBox(style.letter);
    const Rect reach{pen.x + ink.x * size - spill, pen.y + ink.y * size - spill, ink.width * size + 2 * spill,
                     ink.height * size + 2 * spill};
    return toScene.apply(reach).intersected(renderer.getClip()).isEmpty();
}

Rect rectOf(int x, int y, int width, int height, float scale) {
    const auto scaled = [scale](int value) { return static_cast<float>(value) * scale; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

} // namespace

void GlyphAtlas::draw(Renderer& renderer, TrueTypeFont& font, const GlyphStyle& style, const Transform& toScene,
                      Vec2 pen, Color color) {
    const std::pair key{&font, style};
    auto found = entries.find(key);
    if (found == entries.end()) {
        // A label that grows in is mostly cut off by what clips it, and its letters would be drawn for nothing.
        if (isCutOff(renderer, font, style, toScene, pen))
            return;
        found = entries.emplace(key, insert(font.rasterise(style), renderer)).first;
        busy = true;
    }

    const auto& [box, texCoords] = found->second;
    if (!box.isEmpty())
        renderer.drawRect({page.get(), kBlendNormal, nullptr}, toScene,
                          {pen.x + box.x, pen.y + box.y, box.width, box.height}, texCoords, color);
}

bool GlyphAtlas::prepare(Renderer& renderer, TrueTypeFont& font, const GlyphStyle& style) {
    const std::pair key{&font, style};
    if (entries.contains(key))
        return false;
    const GlyphBitmap bitmap = font.rasterise(style);
    if (page && !hasRoomFor(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin))
        return false;
    entries.emplace(key, insert(bitmap, renderer));
    return true;
}

GlyphAtlas::Entry GlyphAtlas::insert(const GlyphBitmap& bitmap, Renderer& renderer) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide)
        return {};

    std::optional<Spot> spot = page ? reserve(width, height) : std::nullopt;
    while (!spot) {
        startPage(renderer);
        spot = reserve(width, height);
    }

    Image& image = page->editRows(spot->y, height);
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x, ++coverage)
            image.at(spot->x + kMargin + x, spot->y + kMargin + y) = {*coverage, *coverage, *coverage, *coverage};
    return {rectOf(bitmap.left - kMargin, bitmap.top + kMargin - height, width, height, 1),
            rectOf(spot->x, spot->y, width, height, 1.0f / static_cast<float>(side))};
}

std::optional<GlyphAtlas::Spot> GlyphAtlas::reserve(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto [shelf, isNew] = shelves.try_emplace(shelfHeight);
    Spot& next = shelf->second;
    if (isNew || next.x + width > side) {
        next = {0, usedRows};
        usedRows += shelfHeight;
    }
    if (usedRows > side)
        return std::nullopt;
    return Spot{std::exchange(next.x, next.x + width), next.y};
}

bool GlyphAtlas::hasRoomFor(int width, int height) const {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto shelf = shelves.find(shelfHeight);
    const bool fitsOnShelf = shelf != shelves.end() && shelf->second.x + width <= side;
    return fitsOnShelf || usedRows + shelfHeight <= side;
}

void GlyphAtlas::startPage(Renderer& renderer) {
    side = renderer.getPixelsPerPoint() > kDenseSurface ? 2 * kPageSide : kPageSide;
    renderer.keepForThisFrame(std::exchange(page, make<Texture>(Image::filled(side, side, {0, 0, 0, 0}))));
    entries.clear();
    shelves.clear();
    usedRows = 0;
}

} // namespace engine
