/*
 * Releases boards of several sizes at various places and checks where fling brings them to rest.
 */
#include "arcade/bomb/BombNavigation.h"

#include "support/StageRig.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

TEST(BombBounds, ABoardIsPulledBackOnlyWhenItLeavesAGapAndOverhangs) {
    StageRig rig;
    // A board that is moved ends with an edge at x 100 or 380 and at y 230 or 600. Released at x
    // 130, the board 300 wide spans -20 to 280; its right edge goes to 380 and its centre to 230.
    const struct {
        Size size;
        Vec2 released, settled;
    } cases[]{
        {{300, 300}, {300, 415}, {300, 415}},   {{300, 300}, {130, 300}, {230, 380}},
        {{300, 300}, {400, 500}, {250, 450}},   {{100, 100}, {20, 250}, {150, 280}},
        {{100, 100}, {460, 590}, {330, 550}},   {{1000, 1000}, {900, 900}, {600, 730}},
        {{1000, 1000}, {-400, 0}, {-120, 100}}, {{1000, 1000}, {500, 200}, {500, 200}},
    };
    for (const auto& each : cases) {
        const auto board = stage().getRoot().add();
        // Twice the size at half the scale, so the size as drawn has to be used.
        board->setContentSize(each.size * 2);
        board->setScale(0.5f);
        board->setPosition(each.released);
        BombNavigation(*board, {480, 800}).fling();
        rig.runFrames(40);
        EXPECT_NEAR(board->getPositionX(), each.settled.x, 0.01f) << each.released.x;
        EXPECT_NEAR(board->getPositionY(), each.settled.y, 0.01f) << each.released.y;
    }
}

} // namespace
