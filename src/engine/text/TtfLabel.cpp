#include "engine/text/TtfLabel.h"

#include "engine/files/AssetCache.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

// Font sizes in pixels. Outside these, glyphs are stretched.
constexpr float kSmallestRaster = 4;
constexpr float kLargestRaster = 256;

/// While its scale changes, a label keeps to a ladder of sizes, each twice the last, that ends at this many points.
constexpr float kTopRung = 64;

/// Small letters would be spaced unevenly on whole pixels, so each is drawn for several places within a pixel.
constexpr float kLargestFinelyPlaced = 32;
constexpr float kPlacesPerPixel = 4;

int toGlyphUnits(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphStyle::kUnitsPerPixel));
}

float roundTo(float value, float stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

float rungAbove(float pixelSize) {
    return std::exp2(std::ceil(std::log2(pixelSize)));
}

} // namespace

TtfLabel::TtfLabel(std::string_view text, std::string_view fontFile, float size)
    : TtfLabel(text, cachedAsset<TrueTypeFont>(fontFile), size) {}

TtfLabel::TtfLabel(std::string_view text, const Ref<TrueTypeFont>& loadedFont, float size)
    : Label(text, {loadedFont->getLineHeight() * size,
                   [loadedFont, size](char32_t letter) { return loadedFont->getAdvance(letter) * size; }}),
      font(loadedFont), fontSize(size) {}

void TtfLabel::setOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
}

void TtfLabel::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    if (fontSize <= 0)
        return;
    const Raster raster = chooseRaster(toScene, renderer.getPixelsPerPoint());
    // All outlines first, or each would cut into the letter before it.
    if (outlineWidth > 0)
        drawLetters(renderer, raster, outlineWidth, outlineColor * kWhite.withAlpha(shown.a));
    drawLetters(renderer, raster, 0, shown);
}

TtfLabel::Raster TtfLabel::chooseRaster(const Transform& toScene, float surfacePixelsPerPoint) {
    const float shownSize = fontSize * surfacePixelsPerPoint * std::max(toScene.xAxis.length(), toScene.yAxis.length());
    const bool steady = std::exchange(lastPixelSize, shownSize).value_or(shownSize) == shownSize;
    const float allowedSize = std::clamp(shownSize, kSmallestRaster, kLargestRaster);

    Raster raster;
    raster.pixelsPerPoint =
        (steady ? allowedSize : rungAbove(std::min(allowedSize, kTopRung * surfacePixelsPerPoint))) / fontSize;
    raster.toScene = {toScene.xAxis / raster.pixelsPerPoint, toScene.yAxis / raster.pixelsPerPoint, toScene.origin};
    raster.exact = steady && allowedSize == shownSize && toScene.xAxis.y == 0;
    if (raster.exact)
        raster.toScene.origin = {roundTo(toScene.origin.x, surfacePixelsPerPoint),
                                 roundTo(toScene.origin.y, surfacePixelsPerPoint)};
    return raster;
}

void TtfLabel::drawLetters(Renderer& renderer, const Raster& raster, float outline, Color color) const {
    auto& atlas = service<GlyphAtlas>();
    const float pixelSize = fontSize * raster.pixelsPerPoint;
    const Vec2 toBaseline{0, -font->getAscent() * fontSize};
    GlyphStyle style{0, toGlyphUnits(pixelSize), toGlyphUnits(outline * raster.pixelsPerPoint), 0};

    for (const PlacedLetter& placed : getLetters()) {
        Vec2 pen = (placed.pen + toBaseline) * raster.pixelsPerPoint;
        if (raster.exact) {
            const float x = roundTo(pen.x, pixelSize <= kLargestFinelyPlaced ? kPlacesPerPixel : 1);
            pen = {std::floor(x), std::round(pen.y)};
            style.shift = toGlyphUnits(x - pen.x);
        }
        style.letter = placed.letter;
        atlas.draw(renderer, *font, style, raster.toScene, pen, color);
    }
}

} // namespace engine
