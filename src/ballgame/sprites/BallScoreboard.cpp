/*
 * Sets two number groups against opposite ends of a panel.
 */
#include "ballgame/sprites/BallScoreboard.h"

namespace kavrin {

namespace {

constexpr Color kScoreTint{255, 217, 94};
constexpr Color kBestTint{174, 184, 255};
constexpr float kMarginShare = 0.01f;

} // namespace

BallScoreboard::BallScoreboard(const Rect& panel, float y, int digits, float digitScale) {
    // `end` is 0 for left and 1 for right, and serves as both anchor and position. On a panel 300
    // wide the groups hold to 3 and 297, and longer numbers grow inwards.
    const auto addGroup = [&](float end, Color tint) {
        auto group = add<ScoreGroup>(0, digits);
        group->setAnchorPoint({end, 0.5f});
        group->setPosition(panel.x + panel.width * mix(kMarginShare, 1 - kMarginShare, end), y);
        group->setScale(digitScale);
        group->setColor(tint);
        return group;
    };
    scoreGroup = addGroup(0, kScoreTint);
    bestGroup = addGroup(1, kBestTint);
}

void BallScoreboard::setScores(int score, int best) {
    scoreGroup->setMoney(score);
    bestGroup->setMoney(best);
}

} // namespace kavrin
