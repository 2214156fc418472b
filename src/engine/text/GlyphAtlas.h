#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TrueTypeFont.h"

#include <map>
#include <optional>

namespace engine {

/// The one texture that all scalable text is drawn from, so that labels share batches. Glyphs enter it when they are
/// first drawn; when it is full it starts afresh.
class GlyphAtlas {
public:
    /// Draws a glyph with the pen at `pen`, in pixels of the glyph, which `toScene` maps to the scene. A glyph not
    /// drawn before is left out while the clip cuts it off.
    void draw(Renderer& renderer, TrueTypeFont& font, const GlyphStyle& style, const Transform& toScene, Vec2 pen,
              Color color);
    /// Puts a glyph in for text that will show, unless it is in already or the page is full: starting a page would
    /// make the frames after it draw every glyph again. True if it put it in.
    bool prepare(Renderer& renderer, TrueTypeFont& font, const GlyphStyle& style);
    /// Whether `draw` put a glyph in since the last call: such a frame has no time to spare.
    bool takeBusy() { return std::exchange(busy, false); }

private:
    struct Entry {
        /// From the pen.
        Rect box;
        Rect texCoords;
    };

    struct Spot {
        int x = 0;
        int y = 0;
    };

    Entry insert(const GlyphBitmap& bitmap, Renderer& renderer);
    std::optional<Spot> reserve(int width, int height);
    bool hasRoomFor(int width, int height) const;
    void startPage(Renderer& renderer);

    Ref<Texture> page;
    int side = 0;
    std::map<std::pair<const TrueTypeFont*, GlyphStyle>, Entry> entries;
    /// The next free spot on the open shelf of each height.
    std::map<int, Spot> shelves;
    int usedRows = 0;
    bool busy = false;
};

} // namespace engine
