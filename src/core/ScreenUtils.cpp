/*
 * Measures the view once against the reference size, for the general scale, and against the
 * shipped picture sets, to choose one and work out its remaining scale. The static path helpers
 * build on that: fileFull puts the chosen set's folder in front of a name, such as 480_800/.
 */
#include "core/ScreenUtils.h"

#include "engine/base/Service.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

constexpr Size kReferenceSize{1536, 2048};
constexpr Size kResourceSets[] = {{480, 800}};
/// Between two sets the larger is taken once the view is this share of the way to it.
constexpr float kSwitchRatio = 0.4f;
constexpr float kSnapTolerance = 0.1f;

// The smaller of the two ratios, so that neither side outgrows the view.
float fit(Size view, Size drawnFor) {
    return std::min(view.width / drawnFor.width, view.height / drawnFor.height);
}

} // namespace

const ScreenUtils& ScreenUtils::share() {
    return service<ScreenUtils>();
}

ScreenUtils::ScreenUtils() : ScreenUtils(viewSize(), kResourceSets) {}

void ScreenUtils::findSize(Size view, std::span<const Size> resourceSets) {
    scale = fit(view, kReferenceSize);

    // There must be at least one set; with a single one the loop has nothing to compare.
    spriteSize = resourceSets.front();
    for (const Size larger : resourceSets.subspan(1))
        if (mix(1 / fit(view, spriteSize), 1 / fit(view, larger), kSwitchRatio) <= 1)
            spriteSize = larger;

    imageScale = fit(view, spriteSize);
    // The tolerance is relative: for the 480 by 800 set, a view of 528 by 880 gives 1.1 and snaps
    // to 1, while 432 by 720 gives 0.9 and stays.
    if (std::abs(imageScale - 1) <= kSnapTolerance * imageScale)
        imageScale = 1;
}

std::string ScreenUtils::fileFull(std::string_view name) {
    const Size set = share().getSpriteSize();
    return fmt::format("{:.0f}_{:.0f}/{}", set.width, set.height, name);
}

std::string ScreenUtils::fileCommon(std::string_view name) {
    return fmt::format("common/{}", name);
}

} // namespace kavrin
