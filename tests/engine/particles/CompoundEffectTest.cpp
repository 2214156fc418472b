/*
 * The effect is played at two speeds and stepped by hand until its children are gone. Half the
 * speed should need about twice the frames.
 */
#include "engine/particles/CompoundEffect.h"

#include "engine/scene/Stage.h"
#include "support/Player.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(CompoundEffect, PlaysAtItsSpeedOnlyWhenAdvancedAndLeavesNothingBehind) {
    Player player;
    const auto effect = stage().getRoot().add<CompoundEffect>("hit.efk", 60.0f);
    const auto framesAtSpeed = [&](float speed) {
        effect->setSpeed(speed);
        effect->play();
        // The stage runs on for two seconds here, which must not use up any of the effect.
        player.wait(2);
        int frames = 0;
        for (; !effect->getChildren().empty() && frames < 1000; ++frames)
            effect->advance(Player::kFrameTime);
        return frames;
    };
    const int frames = framesAtSpeed(1);
    EXPECT_GT(frames, 30);
    EXPECT_NEAR(framesAtSpeed(0.5f), 2 * frames, 15);
}

} // namespace
