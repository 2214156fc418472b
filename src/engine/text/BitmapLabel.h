/*
 * Joins the layout of `Label` to the glyphs of a `BitmapFont`, which the label keeps a reference
 * to for measuring and drawing.
 */
#pragma once

#include "engine/text/Label.h"

namespace engine {

class BitmapFont;

/// A label in a bitmap font.
class BitmapLabel : public Label {
public:
    BitmapLabel(std::string_view text, std::string_view fntFile);

protected:
    void draw(Renderer& renderer, const Transform& toScene, Color shown) override;

private:
    BitmapLabel(std::string_view text, const Ref<BitmapFont>& loadedFont);

    Ref<BitmapFont> font;
};

} // namespace engine
