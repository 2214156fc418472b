/*
 * Tests that coins, paper, stars and particles run their course and end without help. A player
 * steps through the frames while positions, visibility and parents are watched. Spent coins and
 * stars have to be used again, and a hushed particle system has to stay out of the scene and yet
 * live until the next frame.
 */
#include "core/Hush.h"
#include "engine/scene/Stage.h"
#include "support/Player.h"
#include "ui/LayerMgr.h"
#include "ui/effects/CoinShower.h"
#include "ui/effects/Paper.h"
#include "ui/effects/ParticleEffect.h"
#include "ui/effects/StarFly.h"

#include <gmock/gmock.h>

using namespace kavrin;

namespace {

TEST(Effects, ACoinRisesBouncesAndHidesWhenNoRespawnIsLeft) {
    Player player;
    CoinShower shower;
    const ImageEffect& coin = shower.throwCoin(effectLayer(), sheetFrame("lineBall_0_1.png"), {240, 100}, 1);
    // The shower is no part of the scene, so it has to be updated by hand after each frame.
    player.afterFrame = [&] { shower.update(Player::kFrameTime); };

    EXPECT_TRUE(player.waitUntil([&] { return coin.getPositionY() > 200; }));
    EXPECT_TRUE(player.waitUntil([&] { return coin.getPositionY() < 0; }));
    EXPECT_TRUE(player.waitUntil([&] { return coin.getPositionY() > viewSize().height; }));
    EXPECT_TRUE(player.waitUntil([&] { return !coin.isVisible(); }));
    // The hidden coin goes back into use, so the next throw returns the same object.
    EXPECT_EQ(&shower.throwCoin(effectLayer(), {}, {}), &coin);
}

TEST(Effects, ShowersEndByThemselvesAndReuseTheirStars) {
    Player player;
    const auto paper = effectLayer().add<Paper>(200, 300, 1, 1);
    const auto sparks = effectLayer().add<StarFly>(200, 300);
    paper->startEffect();
    sparks->startEffect();
    player.wait(3.9f);
    EXPECT_TRUE(paper->isVisible());
    player.wait(0.2f);
    EXPECT_FALSE(paper->isVisible());

    EXPECT_TRUE(player.waitUntil([&] { return !sparks->isVisible(); }, 99));
    // Finished stars are reused, which keeps the count below 100 however long the shower runs.
    EXPECT_LT(sparks->getChildren().size(), 100);
    // Once the last flight is over: a flutter or a blink left running would go on in the pool, every frame, for as
    // long as the screen lives.
    player.wait(6);
    for (const Node* shower : {static_cast<Node*>(paper.get()), static_cast<Node*>(sparks.get())})
        for (const auto& star : shower->getChildren())
            EXPECT_FALSE(star->isVisible() || star->hasActions());
}

TEST(Effects, ParticlesLeaveTheEffectLayerWhenSpent) {
    Player player;
    const auto system = ParticleEffect::create("particles/FlyUp.plist");
    EXPECT_EQ(system->getParent(), layerMgr->getLayerByIndex(3));
    EXPECT_TRUE(player.waitUntil([&] { return !system->getParent(); }, 10));
}

TEST(Effects, AHushedSystemStaysOutOfTheSceneAndOutlivesItsHandleUntilTheNextFrame) {
    Player player;
    std::weak_ptr<ParticleSystem> system;
    {
        const Hush hush;
        // The returned handle is dropped at the end of this statement, so the check of expired()
        // proves that something else keeps the system alive.
        system = ParticleEffect::create("particles/FlyUp.plist");
        ASSERT_FALSE(system.expired()) << "the caller may still set it up";
        EXPECT_FALSE(system.lock()->getParent());
    }
    EXPECT_THAT(effectLayer().getChildren(), testing::IsEmpty());
    player.step();
    EXPECT_TRUE(system.expired());
}

} // namespace
