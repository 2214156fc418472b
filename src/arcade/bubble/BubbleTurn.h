#pragma once

#include "arcade/bubble/BoardDataBubble.h"

#include <optional>

namespace kavrin {

/// A merged bubble, and a bubble that is cashed in, is worth this many times its value.
inline constexpr int kBubbleGrowth = 4;

/// The groups that merge at one moment, each into its first cell.
struct BubbleMerge {
    std::vector<ResultData> groups;
    int points = 0;
    int largestGroup = 0;
};

/// All that one move brings about, in the order it happens.
struct BubbleTurn {
    /// Where the moved bubble started.
    PlacedBubble moved;
    /// From the start's neighbour to the target.
    std::vector<PointGame> walk;
    /// The move itself merged nothing, so the next bubbles came in.
    bool noMerge = false;
    std::vector<PlacedBubble> placed;
    std::vector<BubbleMerge> merges;
    std::optional<PlacedBubble> cashedIn;
};

} // namespace kavrin
