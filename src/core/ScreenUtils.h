#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace kavrin {

/// How the view compares with the pictures that the game ships. It is measured once, on first use.
class ScreenUtils {
public:
    static const ScreenUtils& share();

    /// Measures the stage's view against the shipped sets of pictures.
    ScreenUtils();
    /// A set is given by the view that it was drawn for; the smallest comes first.
    ScreenUtils(Size view, std::span<const Size> resourceSets) { findSize(view, resourceSets); }

    /// The path of a picture file of the chosen set.
    static std::string fileFull(std::string_view name);
    /// The path of a file that is the same for every set.
    static std::string fileCommon(std::string_view name);
    static float defaultScale() { return share().getScale(); }

    /// The view's size as a share of 1536 by 2048, for which the nominal font sizes are meant.
    float getScale() const { return scale; }
    /// How much the chosen set would have to grow to fit the view; exactly 1 when it nearly fits.
    float getImageScale() const { return imageScale; }
    /// The chosen set.
    Size getSpriteSize() const { return spriteSize; }

private:
    void findSize(Size view, std::span<const Size> resourceSets);

    float scale = 1;
    float imageScale = 1;
    Size spriteSize;
};

} // namespace kavrin
