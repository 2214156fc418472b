/*
 * Counts blinks while the line stays crossed, reporting the crossing at once and the end later.
 */
#include "arcade/egg/DangerLine.h"

namespace kavrin {

namespace {

constexpr float kBlinkTime = 0.2f;
constexpr int kBlinks = 7;

} // namespace

DangerLine::News DangerLine::act(float dt, bool isCrossed) {
    if (!isCrossed) {
        countEnd = 0;
        return News::None;
    }
    const bool isNew = countEnd == 0;
    if (isNew)
        countEnd = 1;
    timeEnd += dt;
    if (timeEnd > kBlinkTime) {
        timeEnd = 0;
        // The count starts at 1, so it passes 7 after seven intervals.
        if (++countEnd > kBlinks)
            return News::TimeUp;
    }
    return isNew ? News::Crossed : News::None;
}

} // namespace kavrin
