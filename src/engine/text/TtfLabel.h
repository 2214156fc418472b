#pragma once

#include "engine/text/Label.h"

namespace engine {

class TrueTypeFont;

/// A label in a scalable font, whose letters are drawn for the very pixels they cover, whatever the window's size and
/// the node's scale.
class TtfLabel : public Label {
public:
    TtfLabel(std::string_view text, std::string_view fontFile, float size);

    /// The outline fades with the node but keeps its own colour. It adds nothing to the content size.
    void setOutline(Color color, float width);

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;

private:
    /// How the letters become pixels in one frame.
    struct Raster {
        float pixelsPerPoint = 1;
        Transform toScene;
        /// Whether its pixels are the surface's own.
        bool exact = false;
    };

    TtfLabel(std::string_view text, const Ref<TrueTypeFont>& loadedFont, float size);

    Raster chooseRaster(const Transform& toScene, float surfacePixelsPerPoint);
    void drawLetters(Renderer& renderer, const Raster& raster, float outline, Color color) const;

    Ref<TrueTypeFont> font;
    float fontSize;
    Color outlineColor;
    float outlineWidth = 0;
    std::optional<float> lastPixelSize;
};

} // namespace engine
