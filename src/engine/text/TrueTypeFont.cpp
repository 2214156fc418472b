#include "engine/text/TrueTypeFont.h"

#include "engine/files/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr char32_t kBullet = U'\u2022';

/// What a size kept ready grows ahead: the figures of counters and times, or all printable ASCII letters, which most
/// texts are written in.
constexpr std::u32string_view kFigures = U"0123456789+-.,:/%";
constexpr std::u32string_view kPrintable =
    U"!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
static_assert(kPrintable.size() == U'~' - U'!' + 1);
/// Sizes and outlines whose grown letters are kept: those that labels show at rest, and the steps of those that
/// grow in.
constexpr std::size_t kGrownSizesKept = 24;

/// Players' names can hold any letter, and a font's own sign for one it lacks is an empty box that looks broken.
FT_UInt glyphOf(FT_Face face, char32_t letter) {
    const FT_UInt index = FT_Get_Char_Index(face, letter);
    return index != 0 ? index : FT_Get_Char_Index(face, kBullet);
}

float shareOfSize(FT_Face face, FT_Long fontUnits) {
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

/// Replaces a glyph by the outer edge of a round pen drawn along it.
void grow(FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

/// Leaves the letter's outline, moved right by the style's shift, in the face's glyph slot. False for a letter without
/// ink.
bool loadGlyph(FT_Face face, const GlyphStyle& style) {
    // Unhinted, because hinting would change a letter's shape from one size to the next while it is being scaled.
    if (!face || FT_Set_Char_Size(face, 0, style.size, 0, 0) != 0 ||
        FT_Load_Glyph(face, glyphOf(face, style.letter), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_Outline_Translate(&face->glyph->outline, style.shift, 0);
    return face->glyph->outline.n_points > 0;
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& drawn) {
    GlyphBitmap result{
        drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), {}};
    const unsigned char* row = drawn.bitmap.buffer;
    for (int y = 0; y < result.height; ++y, row += drawn.bitmap.pitch)
        result.coverage.insert(result.coverage.end(), row, row + result.width);
    return result;
}

} // namespace

void TrueTypeFont::Release::operator()(FT_LibraryRec_* handle) const {
    FT_Done_FreeType(handle);
}

void TrueTypeFont::Release::operator()(FT_FaceRec_* handle) const {
    FT_Done_Face(handle);
}

void TrueTypeFont::Release::operator()(FT_GlyphRec_* handle) const {
    FT_Done_Glyph(handle);
}

TrueTypeFont::TrueTypeFont(const std::string& file) : bytes(files().read(file).value_or("")) {
    FT_Library newLibrary = nullptr;
    FT_Init_FreeType(&newLibrary);
    library.reset(newLibrary);

    FT_Face newFace = nullptr;
    FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                       0, &newFace);
    face.reset(newFace);
    if (!face || !FT_IS_SCALABLE(newFace)) {
        face.reset();
        files().reportMissing(file);
        return;
    }
    lineHeight = shareOfSize(newFace, face->height);
    ascent = shareOfSize(newFace, face->ascender);
}

float TrueTypeFont::getAdvance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter, 0.0f);
    FT_Fixed advance = 0;
    if (isNew && face && FT_Get_Advance(face.get(), glyphOf(face.get(), letter), FT_LOAD_NO_SCALE, &advance) == 0)
        entry->second = shareOfSize(face.get(), advance);
    return entry->second;
}

Rect TrueTypeFont::getInkBox(char32_t letter) {
    const auto [entry, isNew] = inkBoxes.try_emplace(letter);
    if (isNew && face && FT_Load_Glyph(face.get(), glyphOf(face.get(), letter), FT_LOAD_NO_SCALE) == 0) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        const FT_Face font = face.get();
        entry->second = {shareOfSize(font, box.xMin), shareOfSize(font, box.yMin),
                         shareOfSize(font, box.xMax - box.xMin), shareOfSize(font, box.yMax - box.yMin)};
    }
    return entry->second;
}

GlyphBitmap TrueTypeFont::rasterise(const GlyphStyle& style) {
    // A grown shape is kept: it is moved to the pen's place for the drawing, and back.
    const FT_Glyph kept = style.outline > 0 ? grownShape(style).get() : nullptr;
    FT_Glyph glyph = kept;
    if (style.outline <= 0 && (!loadGlyph(face.get(), style) || FT_Get_Glyph(face->glyph, &glyph) != 0))
        return {};
    if (!glyph)
        return {};

    GlyphBitmap result;
    const FT_Vector place{style.shift, 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, kept ? &place : nullptr, /*destroy=*/kept == nullptr) == 0)
        result = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    if (glyph != kept)
        FT_Done_Glyph(glyph);
    return result;
}

bool TrueTypeFont::isFigure(char32_t letter) {
    return letter == U' ' || kFigures.find(letter) != std::u32string_view::npos;
}

void TrueTypeFont::keepReady(int size, int outline, Ahead ahead) {
    if (outline <= 0)
        return;
    GrownSize& grown = grownSize(size, outline);
    if (const std::u32string_view letters = ahead == Ahead::Figures ? kFigures : kPrintable;
        grown.ahead.size() < letters.size()) {
        grown.ahead = letters;
        grown.nextAhead = 0;
        lettersAhead = true;
    }
}

bool TrueTypeFont::growAhead() {
    if (!lettersAhead)
        return false;
    for (auto& [sizeAndOutline, grown] : grownSizes)
        while (grown.nextAhead < grown.ahead.size()) {
            const char32_t letter = grown.ahead[grown.nextAhead++];
            if (!grown.shapes.contains(letter)) {
                growLetter(grown, {letter, sizeAndOutline.first, sizeAndOutline.second, 0});
                return true;
            }
        }
    lettersAhead = false;
    return false;
}

void TrueTypeFont::growOutline(const GlyphStyle& style) {
    if (style.outline > 0)
        growLetter(grownSize(style.size, style.outline), style);
}

const TrueTypeFont::Shape& TrueTypeFont::grownShape(const GlyphStyle& style) {
    GrownSize& grown = grownSize(style.size, style.outline);
    grownForTextCount += grown.shapes.contains(style.letter) ? 0 : 1;
    return growLetter(grown, style);
}

const TrueTypeFont::Shape& TrueTypeFont::growLetter(GrownSize& grown, const GlyphStyle& style) {
    const auto [entry, isNew] = grown.shapes.try_emplace(style.letter);
    FT_Glyph glyph = nullptr;
    if (isNew && loadGlyph(face.get(), {style.letter, style.size, 0, 0}) && FT_Get_Glyph(face->glyph, &glyph) == 0) {
        grow(glyph, style.outline);
        entry->second.reset(glyph);
    }
    return entry->second;
}

TrueTypeFont::GrownSize& TrueTypeFont::grownSize(int size, int outline) {
    const auto [entry, isNew] = grownSizes.try_emplace({size, outline});
    entry->second.lastUse = ++uses;
    if (isNew && grownSizes.size() > kGrownSizesKept)
        grownSizes.erase(
            std::ranges::min_element(grownSizes, {}, [](const auto& kept) { return kept.second.lastUse; }));
    return entry->second;
}

} // namespace engine
