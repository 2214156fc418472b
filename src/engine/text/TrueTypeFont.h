#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct FT_FaceRec_;
struct FT_GlyphRec_;
struct FT_LibraryRec_;

namespace engine {

/// One way of drawing one letter. Lengths are in 64ths of a pixel.
struct GlyphStyle {
    static constexpr float kUnitsPerPixel = 64;

    char32_t letter = 0;
    int size = 0;
    /// How far the shape is grown on every side.
    int outline = 0;
    /// How far right of a pixel's edge the pen stands.
    int shift = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 that a defaulted ordering compares with.
    auto operator<=>(const GlyphStyle&) const = default;
};

/// A drawn letter: its coverage in rows from the top, and where its top left corner lies from the pen, y up.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A scalable font file. Its measures are shares of the font size, so a layout is the same in every window.
/// A letter that it lacks shows as a bullet.
class TrueTypeFont {
public:
    /// An unusable file is reported missing and gives a font without letters.
    explicit TrueTypeFont(const std::string& file);

    float getLineHeight() const { return lineHeight; }
    /// From the top of a line down to its baseline.
    float getAscent() const { return ascent; }
    float getAdvance(char32_t letter);
    /// Holds the letter's shape, the pen at the origin; in shares of the size, y up.
    Rect getInkBox(char32_t letter);

    GlyphBitmap rasterise(const GlyphStyle& style);

    /// Says that text stays at this size and outline, so that `growAhead` grows the common letters for it before any
    /// text asks for them: growing an outline costs far more than drawing it. Say it for every frame the text shows.
    enum class Ahead { Figures, Letters };
    void keepReady(int size, int outline, Ahead ahead);
    /// The letters of counters and times, whose size need not have the rest grown ahead.
    static bool isFigure(char32_t letter);
    /// Grows one common letter that a size kept ready lacks; false if none lacks any.
    bool growAhead();
    /// Grows the outline of a letter that a text will need, unless it is grown already.
    void growOutline(const GlyphStyle& style);
    /// How many outlines were grown while a text waited for them.
    int countGrownForText() const { return grownForTextCount; }

private:
    struct Release {
        void operator()(FT_LibraryRec_* handle) const;
        void operator()(FT_FaceRec_* handle) const;
        void operator()(FT_GlyphRec_* handle) const;
    };
    using Shape = std::unique_ptr<FT_GlyphRec_, Release>;

    /// The grown shapes of one size and outline, since a small letter is drawn for several places within a pixel, and
    /// a line often gets a new text. Moving the pen moves the grown shape and changes nothing else in it.
    struct GrownSize {
        std::unordered_map<char32_t, Shape> shapes;
        /// When it was last used, counted in uses of any size.
        std::uint64_t lastUse = 0;
        /// What is grown ahead while kept ready, and the next of it.
        std::u32string_view ahead;
        std::size_t nextAhead = 0;
    };

    /// The letter's outline grown by the style's outline, with the pen on a pixel's edge; empty for a letter without
    /// ink.
    const Shape& grownShape(const GlyphStyle& style);
    const Shape& growLetter(GrownSize& grown, const GlyphStyle& style);
    /// Counts as a use.
    GrownSize& grownSize(int size, int outline);

    /// The face reads from these for as long as it lives.
    std::string bytes;
    std::unique_ptr<FT_LibraryRec_, Release> library;
    std::unique_ptr<FT_FaceRec_, Release> face;
    float lineHeight = 0;
    float ascent = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Rect> inkBoxes;
    /// By size and outline; the least recently used goes first when there are too many.
    std::map<std::pair<int, int>, GrownSize> grownSizes;
    std::uint64_t uses = 0;
    /// False once every size kept ready has all its common letters.
    bool lettersAhead = false;
    int grownForTextCount = 0;
};

} // namespace engine
