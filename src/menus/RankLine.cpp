/*
 * Words a rank together with its change since the previous one, and picks the colour to match.
 */
#include "menus/RankLine.h"

#include "core/GameUtility.h"

#include <fmt/core.h>

namespace kavrin {

RankLine RankLine::of(int rank, int previous) {
    if (rank < 0)
        return {"Rank: ----", kWhite};
    const std::string text = "Rank: " + GameUtility::standardizeNumber(rank);
    if (previous < 0)
        return {text, kWhite};
    // A smaller rank is better: from 5 to 8 gives "(-3)" in `kFallen`, and no change gives "(+0)"
    // in `kRisen`.
    return {fmt::format("{}({:+})", text, previous - rank), previous < rank ? kFallen : kRisen};
}

} // namespace kavrin
