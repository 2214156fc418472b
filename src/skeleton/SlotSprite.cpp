/*
 * Draws one display of a slot with free axes and, on request, in a base colour. The colour is
 * written into the text of a fragment shader, and the resulting programs are shared by all sprites
 * through one BaseColorShaders service.
 */
#include "skeleton/SlotSprite.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/render/ShaderCache.h"

namespace kavrin {

namespace {

// Writes the channel as a fraction of 255 in place of the first match: 128 becomes "0.50196" and
// 255 becomes "1.00000". The fixed decimals keep a point in the number, so the shader reads it as
// a float.
void replace(std::string& text, std::string_view pattern, std::uint8_t channel) {
    const std::string number = fmt::format("{:.5f}", channel / 255.0);
    logDebug("str: {}", number);
    if (const auto at = text.find(pattern); at != std::string::npos)
        text.replace(at, pattern.size(), number);
}

/// One program for each base colour, so that sprites of one colour are still drawn together.
class BaseColorShaders {
public:
    /// None when the shader's text is missing.
    Ref<const Shading> get(Color color) {
        // A channel is at most 255, so three digits each keep the keys apart: (255, 128, 0) gives
        // 255128000, which fits an int. Alpha plays no part.
        Ref<const Shading>& shading = shadings[color.r * 1'000'000 + color.g * 1000 + color.b];
        if (!shading && source)
            shading = make<const Shading>(Shading{buildProgram(*source, color), {}});
        return shading;
    }

private:
    // Takes the text by value, so the source keeps its placeholders for the next colour.
    static Ref<const ShaderProgram> buildProgram(std::string fragment, Color color) {
        replace(fragment, "%r%", color.r);
        replace(fragment, "%g%", color.g);
        replace(fragment, "%b%", color.b);
        return make<const ShaderProgram>(ShaderProgram{defaultShaderProgram()->vertexSource, std::move(fragment)});
    }

    std::optional<std::string> source = files().read("shaders/change_color.fsh");
    std::map<int, Ref<const Shading>> shadings;
};

} // namespace

SlotSprite::SlotSprite(Picture shown) : Sprite(std::move(shown)) {
    setName(getPicture().name);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void SlotSprite::place(const Transform& toParent) {
    // The axes keep a zero origin, as the position is held by the node; otherwise getTransform
    // would count it twice.
    axes = {toParent.xAxis, toParent.yAxis, {}};
    setPosition(toParent.origin);
}

Transform SlotSprite::getTransform() const {
    const Vec2 anchorPoint = getContentSize().at(getAnchorPoint().x, getAnchorPoint().y);
    // Moves the origin so that the anchor point lands on the position. For a 100 by 50 sprite
    // anchored at its centre, with x doubled and the position at (200, 100), the origin is (100,
    // 75).
    return {axes.xAxis, axes.yAxis, getPosition() - axes.apply(anchorPoint)};
}

void SlotSprite::setColorByShader(Color color) {
    setShading(service<BaseColorShaders>().get(color));
}

} // namespace kavrin
