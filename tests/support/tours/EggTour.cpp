/*
 * Plays the egg game by trying shots out before firing one. makeEggMove sweeps the aim over a
 * range of touch points, worthOf flies each shot over a copy of the field, and the touch with the
 * highest worth is tapped. A move reads the rules and acts by taps alone. describeEgg flattens
 * score and field into one line of numbers.
 */
#include "arcade/egg/GUIEgg.h"
#include "core/IntList.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

using namespace kavrin;

namespace {

constexpr float kEntranceTime = 1.5f;
constexpr int kWidestAngle = 70;
constexpr int kAngleStep = 2;
constexpr float kAimDistance = 150;

/// The size of the group that a shot would make with the field standing still; of two alike, the higher is better.
int worthOf(const EggRules& rules, float angle) {
    const EggGeometry& geometry = rules.getGeometry();
    EggField field = rules.getField();
    for (EggShot shot(geometry, angle); !shot.isLost();) {
        const Vec2 from = geometry.centreOf(shot.getPlace());
        shot.advance();
        const auto landing = shot.getNearBall(field, from, geometry.centreOf(shot.getPlace()));
        if (!landing)
            continue;
        // A landing in row -1 lies below the field: the added row becomes row 0, and the ball is
        // put there.
        if (landing->y < 0)
            field.addLowestRow();
        const PointGame cell{landing->x, std::max(landing->y, 0)};
        field.at(cell).takeOver(rules.getBallShoot());
        // The row only breaks ties while it stays below the ceiling row: with a ceiling row of 12,
        // 3 balls at row 4 give 40 and 2 balls at row 11 give 35.
        return static_cast<int>(field.findGroup(cell).size()) * field.getCeilingRow() + landing->y;
    }
    // Still beats the -1 that makeEggMove starts from, so a touch is chosen even when every shot
    // is lost.
    return 0;
}

void makeEggMove(Player& player) {
    const EggRules& rules = gui<GUIEgg>().getRules();
    // A shot fired before the start waits in the cannon for the touch that starts the game.
    if (rules.getState() == EggState::Waiting && rules.isShooting())
        player.tap(rules.getGeometry().arrowBase);
    if (rules.getState() == EggState::Over || !player.waitUntil([&] { return !rules.isShooting(); }, 1))
        return;
    const EggGeometry& geometry = rules.getGeometry();
    Vec2 best;
    int bestWorth = -1;
    for (int angle = -kWidestAngle; angle <= kWidestAngle; angle += kAngleStep) {
        const Vec2 touch = geometry.arrowBase + EggShot::directionOf(static_cast<float>(angle)) * kAimDistance;
        const int worth = worthOf(rules, EggShot::angleOf(EggShot::reachOf(geometry, touch)));
        if (worth > bestWorth) {
            best = touch;
            bestWorth = worth;
        }
    }
    player.tap(best);
}

std::string describeEgg() {
    const EggRules& rules = gui<GUIEgg>().getRules();
    std::vector<int> values{rules.getScore(), rules.isShooting()};
    // A hidden ball counts as -1, whatever colour it still holds.
    for (const RowBall& row : rules.getField().getRows())
        for (const Egg& ball : row.balls)
            values.push_back(ball.visible ? ball.color : -1);
    return joinInts(values);
}

void openEgg(Player& player) {
    playMiniGame(player, MiniGame::Egg);
    player.wait(kEntranceTime);
}

} // namespace

Tour eggTour() {
    return {"egg", openEgg, []() -> BaseGUI& { return gui<GUIEgg>(); }, makeEggMove, describeEgg};
}
