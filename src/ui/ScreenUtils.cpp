/*
 * Puts the picture folder before a name, and measures the view against a fixed size.
 */
#include "ui/ScreenUtils.h"

#include "engine/scene/Stage.h"

namespace kavrin::ScreenUtils {

std::string fileFull(std::string_view name) {
    return "480_800/" + std::string(name);
}

float defaultScale() {
    constexpr Size kReference{1536, 2048};
    // The tighter side decides: a view of 768 by 2048 gives 0.5, not 1.
    return std::min(viewSize().width / kReference.width, viewSize().height / kReference.height);
}

} // namespace kavrin::ScreenUtils
