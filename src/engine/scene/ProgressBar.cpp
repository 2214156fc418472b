/*
 * Cuts the same share out of the picture and the content, so the picture is uncovered and not
 * squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

void ProgressBar::draw(Renderer& renderer, const Transform& toScene, Color shown) {
    const float share = percent / 100;
    // At 30 percent from the right, the part starts at 0.7; on a width of 200 the target runs from
    // 140 to 200.
    const float start = edge == FillFrom::Left || edge == FillFrom::Bottom ? 0 : 1 - share;
    const bool across = edge == FillFrom::Left || edge == FillFrom::Right;
    const Rect part = across ? Rect{start, 0, share, 1} : Rect{0, start, 1, share};
    const auto [width, height] = getContentSize();
    const Rect target{part.x * width, part.y * height, part.width * width, part.height * height};
    renderer.drawPicture(getMaterial(), getPicture(), toScene, target, shown, part);
}

Action progressTo(float duration, float percent) {
    return tween(duration, [percent](Node& node) {
        // A node of another type makes this cast throw `std::bad_cast`.
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [&bar, percent, from = bar.getPercent()](float share) { bar.setPercent(mix(from, percent, share)); };
    });
}

} // namespace engine
