/*
 * Formats an amount from its digits without the sign, which is put back last.
 */
#include "core/Utility.h"

#include <fmt/core.h>

#include <cmath>

namespace kavrin::Utility {

std::string pointNumber(double value) {
    constexpr int kGroup = 3;
    // Truncated first, since the format alone would turn 999.9 into 1000.
    std::string digits = fmt::format("{:.0f}", std::trunc(std::abs(value)));
    // Stopping above 0 keeps a dot from leading 123.456.
    for (int at = static_cast<int>(digits.size()) - kGroup; at > 0; at -= kGroup)
        digits.insert(at, ".");
    return value < 0 ? "-" + digits : digits;
}

} // namespace kavrin::Utility
