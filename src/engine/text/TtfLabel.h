#pragma once

#include "engine/text/Label.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

/// A label in a scalable font, whose letters are drawn for the very pixels they cover, whatever the window's size and
/// the node's scale.
class TtfLabel : public Label {
public:
    TtfLabel(std::string_view text, std::string_view fontFile, float size);

    /// The outline fades with the node but keeps its own colour. It adds nothing to the content size.
    void setOutline(Color color, float width);

    enum class Preparing { OneLetter, NotYet, Done };
    /// Puts one more of its letters in the glyph atlas, at the size that its place in the scene gives it, while its
    /// text has not been drawn: what frames with time to spare are for. Not yet while its size changes.
    Preparing prepareLetter(Renderer& renderer);

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;
    void onEnter() override;
    void laidOut() override;

private:
    /// How the letters become pixels in one frame.
    struct Raster {
        float pixelsPerPoint = 1;
        Transform toScene;
        /// Whether its pixels are the surface's own.
        bool exact = false;
        /// Exact, and at the size of the frame before.
        bool settled = false;
    };

    /// How one pass over the letters draws them: the glyphs' size and outline, and how a letter's pen reaches the
    /// pixels.
    struct Pass {
        GlyphStyle style;
        float pixelsPerPoint = 1;
        Vec2 toBaseline;
        bool exact = false;
        float placesPerPixel = 1;
    };

    TtfLabel(std::string_view text, const Ref<TrueTypeFont>& loadedFont, float size);

    float shownSize(const Transform& toScene, float surfacePixelsPerPoint) const;
    /// `shown` is the size in pixels, and `sizeBefore` the one of the frame before.
    Raster chooseRaster(const Transform& toScene, float surfacePixelsPerPoint, float shown,
                        std::optional<float> sizeBefore) const;
    Pass passOf(const Raster& raster, float outline) const;
    /// The glyph of a letter, and where its pen stands in the pass's pixels.
    static std::pair<GlyphStyle, Vec2> place(const Pass& pass, const PlacedLetter& letter);
    void drawLetters(Renderer& renderer, const Raster& raster, float outline, Color color) const;
    void waitForSpareTime();
    /// A line that has shown only figures, such as a counter, will likely show only figures.
    TrueTypeFont::Ahead ahead() const;

    Ref<TrueTypeFont> font;
    float fontSize;
    Color outlineColor;
    float outlineWidth = 0;
    std::optional<float> lastPixelSize;

    bool showsWords = false;
    bool drawnSinceLaidOut = false;
    bool waitingForSpareTime = false;
    /// The letters put in the atlas ahead of the text's first frame are for this size, and come before this one.
    std::optional<int> preparedSize;
    std::size_t nextToPrepare = 0;
};

} // namespace engine
