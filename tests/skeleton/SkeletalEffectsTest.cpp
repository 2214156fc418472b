/*
 * Plays the game's real effects from its assets and checks that they end or loop as expected, draw
 * within a limit and miss no file. Both tests send each effect through playThrough, which makes it
 * the scene and steps it for four seconds. Effects that live in a folder of their own are loaded
 * with loadEffectFrom before makeEffect asks for them by name.
 */
#include "skeleton/SkeletalEffects.h"

#include "engine/files/Files.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

// The limit on batches in any one frame, so an effect whose pictures stop batching together fails
// here.
constexpr std::size_t kMostDrawCalls = 3;

/// Plays for longer than any pass lasts, and answers whether the play ended.
bool playThrough(const Ref<ArmatureNode>& node, const char* animation) {
    // Local state is enough for the listener, because the frames are ticked within this function.
    // The checks are EXPECT ones since gtest's ASSERT macros can't be used in a function that
    // returns a value.
    bool ended = false;
    std::size_t mostDrawCalls = 0;
    stage().runScene(node);
    node->gotoAndPlay(animation);
    node->setCompleteListener([&ended](ArmatureNode&) { ended = true; });
    // 100 frames of 0.04 make 4 seconds. An effect with a longer pass would wrongly count as
    // looping, so lengthen this if one is added.
    for (int frame = 0; frame < 100; ++frame) {
        stage().tick(0.04f);
        mostDrawCalls = std::max(mostDrawCalls, stage().render().getBatches().size());
    }
    // Guards against an effect that loads without complaint but never shows anything.
    EXPECT_GE(mostDrawCalls, 1u);
    EXPECT_LE(mostDrawCalls, kMostDrawCalls);
    EXPECT_EQ(files().getMissing(), std::set<std::string>());
    return ended;
}

TEST(SkeletalEffectsTest, TheLoopingEffectsNeverEnd) {
    loadEffectFrom("Chest", "Chest");
    const std::pair<const char*, const char*> effects[] = {{"Chest", "1"},
                                                           {"fire_work", "run"},
                                                           {"StarTimer", "1"},
                                                           {"iconBottom", "1"},
                                                           {"iconTop", "1"},
                                                           {"eff_button_daily_gift", "vienkhung"},
                                                           {"cast_skill_vua_le_hoi", "run"}};
    for (const auto& [effect, animation] : effects) {
        SCOPED_TRACE(effect);
        EXPECT_FALSE(playThrough(makeEffect(effect), animation));
    }
    EXPECT_FALSE(playThrough(makeJsonEffect("effect/top/fx_result_win"), "fx_result_win_idle"));
}

TEST(SkeletalEffectsTest, TheOtherEffectsPlayOnceAndLeaveNothingInView) {
    loadEffectFrom("effect/SaoBay", "SaobayCard");
    const std::pair<const char*, const char*> effects[] = {{"tile_light", "run"},
                                                           {"no_top", "run"},
                                                           {"bom_change", "run"},
                                                           {"eff_on_des_gate", "run"},
                                                           {"Oqua", "1"},
                                                           {"Vaoban", "vaoban"},
                                                           {"SaobayCard", "1"},
                                                           {"skill_elect", "step2"},
                                                           {"cast_skill_cuong_phong", "run"}};
    for (const auto& [effect, animation] : effects) {
        SCOPED_TRACE(effect);
        EXPECT_TRUE(playThrough(makeEffect(effect), animation));
        // The stage still holds the finished effect. Quads may remain in the list, but only with
        // corners 0 and 3 on one point, so that they cover nothing.
        for (const Quad& quad : stage().render().getQuads())
            EXPECT_EQ(quad[0].position, quad[3].position);
    }
    // These plays are checked for their end, but not for what they leave in view.
    EXPECT_TRUE(playThrough(makeEffect("skill_elect"), "step1"));
    EXPECT_TRUE(playThrough(makeEffect("tile_light", "cast_skill_vua_le_hoi"), "run"));
    EXPECT_TRUE(playThrough(makeEffect("tile_light", "cast_skill_cuong_phong"), "run"));
}

} // namespace
} // namespace kavrin
