#include "engine/text/TtfLabel.h"

#include "engine/files/AssetCache.h"
#include "engine/text/GlyphAtlas.h"

#include <deque>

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

/// What the end of a frame that drew no new glyph is for, one letter each: first the letters of texts that have not
/// been drawn, at the size where they stand, then the common letters of sizes that text stays at.
class SpareTimeLetters {
public:
    void wait(const Ref<TtfLabel>& label) { waiting.push_back(label); }

    /// Once for each frame that draws text.
    void plan(Renderer& renderer, const Ref<TrueTypeFont>& font) {
        if (std::ranges::find(fonts, font) == fonts.end())
            fonts.push_back(font);
        if (std::exchange(plannedFrame, renderer.getFrameNumber()) != renderer.getFrameNumber())
            renderer.atEndOfFrame([this, &renderer] { useSpareTime(renderer); });
    }

private:
    void useSpareTime(Renderer& renderer) {
        if (service<GlyphAtlas>().takeBusy())
            return;
        for (std::size_t turns = waiting.size(); turns > 0; --turns) {
            const Ref<TtfLabel> label = waiting.front().lock();
            waiting.pop_front();
            const TtfLabel::Preparing done = label ? label->prepareLetter(renderer) : TtfLabel::Preparing::Done;
            if (done != TtfLabel::Preparing::Done)
                waiting.push_back(label);
            if (done == TtfLabel::Preparing::OneLetter)
                return;
        }
        for (const auto& font : fonts)
            if (font->growAhead())
                return;
    }

    std::deque<std::weak_ptr<TtfLabel>> waiting;
    std::vector<Ref<TrueTypeFont>> fonts;
    std::optional<std::uint64_t> plannedFrame;
};

} // namespace

TtfLabel::TtfLabel(std::string_view text, std::string_view fontFile, float size)
    : TtfLabel(text, cachedAsset<TrueTypeFont>(fontFile), size) {}

TtfLabel::TtfLabel(std::string_view text, const Ref<TrueTypeFont>& loadedFont, float size)
    : Label(text, {loadedFont->getLineHeight() * size,
                   [loadedFont, size](char32_t letter) { return loadedFont->getAdvance(letter) * size; }}),
      font(loadedFont), fontSize(size) {
    TtfLabel::laidOut();
}

void TtfLabel::setOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
    laidOut();
}

void TtfLabel::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    if (fontSize <= 0)
        return;
    const float size = shownSize(toScene, renderer.getPixelsPerPoint());
    const Raster raster = chooseRaster(toScene, renderer.getPixelsPerPoint(), size, std::exchange(lastPixelSize, size));
    // All outlines first, or each would cut into the letter before it.
    if (outlineWidth > 0)
        drawLetters(renderer, raster, outlineWidth, outlineColor * kWhite.withAlpha(shown.a));
    drawLetters(renderer, raster, 0, shown);
    drawnSinceLaidOut = true;
    service<SpareTimeLetters>().plan(renderer, font);
}

void TtfLabel::onEnter() {
    waitForSpareTime();
}

void TtfLabel::laidOut() {
    showsWords = showsWords || !std::ranges::all_of(getLetters(), TrueTypeFont::isFigure, &PlacedLetter::letter);
    drawnSinceLaidOut = false;
    nextToPrepare = 0;
    if (isRunning())
        waitForSpareTime();
}

void TtfLabel::waitForSpareTime() {
    if (drawnSinceLaidOut || getLetters().empty() || waitingForSpareTime)
        return;
    if (const Ref<Node> self = weak_from_this().lock()) {
        waitingForSpareTime = true;
        service<SpareTimeLetters>().wait(std::static_pointer_cast<TtfLabel>(self));
    }
}

TtfLabel::Preparing TtfLabel::prepareLetter(Renderer& renderer) {
    const bool pending = !drawnSinceLaidOut && isRunning() && fontSize > 0 && nextToPrepare < getLetters().size();
    const Transform toScene = pending ? getWorldTransform() : Transform{};
    const float ppp = renderer.getPixelsPerPoint();
    const Raster raster = pending ? chooseRaster(toScene, ppp, shownSize(toScene, ppp), std::nullopt) : Raster{};
    if (!raster.exact) {
        waitingForSpareTime = false;
        return Preparing::Done;
    }
    // A size that changes, as the scene is laid out or a parent moves in, would leave letters of another size.
    if (const int size = toGlyphUnits(fontSize * raster.pixelsPerPoint); std::exchange(preparedSize, size) != size) {
        nextToPrepare = 0;
        return Preparing::NotYet;
    }

    auto& atlas = service<GlyphAtlas>();
    std::vector<Pass> passes{passOf(raster, 0)};
    if (outlineWidth > 0)
        passes.insert(passes.begin(), passOf(raster, outlineWidth));
    if (outlineWidth > 0 && hasChangedText())
        font->keepReady(passes.front().style.size, passes.front().style.outline, ahead());
    // A text that grows, shrinks or pulses into place passes the step of the size ladder above its own: its outlines
    // are grown too, though not drawn, since the text may never move.
    const float shown = fontSize * raster.pixelsPerPoint;
    const GlyphStyle stepOutline = passOf(chooseRaster(toScene, ppp, shown, 2 * shown), outlineWidth).style;
    bool added = false;
    for (; !added && nextToPrepare < getLetters().size(); ++nextToPrepare) {
        const PlacedLetter& letter = getLetters()[nextToPrepare];
        for (const Pass& pass : passes)
            added = atlas.prepare(renderer, *font, place(pass, letter).first) || added;
        if (added)
            font->growOutline({letter.letter, stepOutline.size, stepOutline.outline, 0});
    }
    return added ? Preparing::OneLetter : Preparing::Done;
}

TrueTypeFont::Ahead TtfLabel::ahead() const {
    return showsWords ? TrueTypeFont::Ahead::Letters : TrueTypeFont::Ahead::Figures;
}

float TtfLabel::shownSize(const Transform& toScene, float surfacePixelsPerPoint) const {
    return fontSize * surfacePixelsPerPoint * std::max(toScene.xAxis.length(), toScene.yAxis.length());
}

TtfLabel::Raster TtfLabel::chooseRaster(const Transform& toScene, float surfacePixelsPerPoint, float shown,
                                        std::optional<float> sizeBefore) const {
    const bool steady = sizeBefore.value_or(shown) == shown;
    const float allowedSize = std::clamp(shown, kSmallestRaster, kLargestRaster);

    Raster raster;
    raster.pixelsPerPoint =
        (steady ? allowedSize : rungAbove(std::min(allowedSize, kTopRung * surfacePixelsPerPoint))) / fontSize;
    raster.toScene = {toScene.xAxis / raster.pixelsPerPoint, toScene.yAxis / raster.pixelsPerPoint, toScene.origin};
    raster.exact = steady && allowedSize == shown && toScene.xAxis.y == 0;
    raster.settled = raster.exact && sizeBefore.has_value();
    if (raster.exact)
        raster.toScene.origin = {roundTo(toScene.origin.x, surfacePixelsPerPoint),
                                 roundTo(toScene.origin.y, surfacePixelsPerPoint)};
    return raster;
}

std::pair<GlyphStyle, Vec2> TtfLabel::place(const Pass& pass, const PlacedLetter& letter) {
    std::pair placed{pass.style, (letter.pen + pass.toBaseline) * pass.pixelsPerPoint};
    auto& [style, pen] = placed;
    style.letter = letter.letter;
    if (pass.exact) {
        const float x = roundTo(pen.x, pass.placesPerPixel);
        pen = {std::floor(x), std::round(pen.y)};
        style.shift = toGlyphUnits(x - pen.x);
    }
    return placed;
}

TtfLabel::Pass TtfLabel::passOf(const Raster& raster, float outline) const {
    const float pixelSize = fontSize * raster.pixelsPerPoint;
    return {{0, toGlyphUnits(pixelSize), toGlyphUnits(outline * raster.pixelsPerPoint), 0},
            raster.pixelsPerPoint,
            {0, -font->getAscent() * fontSize},
            raster.exact,
            pixelSize <= kLargestFinelyPlaced ? kPlacesPerPixel : 1};
}

void TtfLabel::drawLetters(Renderer& renderer, const Raster& raster, float outline, Color color) const {
    auto& atlas = service<GlyphAtlas>();
    const Pass pass = passOf(raster, outline);
    // A label whose text has changed will likely get another while at rest; a first frame, which may start a change
    // of size, is not at rest.
    if (raster.settled && outline > 0 && hasChangedText())
        font->keepReady(pass.style.size, pass.style.outline, ahead());
    for (const PlacedLetter& letter : getLetters()) {
        const auto [style, pen] = place(pass, letter);
        atlas.draw(renderer, *font, style, raster.toScene, pen, color);
    }
}

} // namespace engine
