/*
 * An armature is read from XML, its animations are played by advancing time by hand, and the poses
 * and events that result are checked. The expected numbers follow from the keys in the XML, the
 * rest pose, and a fade during which the new play waits at its start.
 */
#include "engine/armature/Animation.h"

#include "engine/armature/SkeletonReader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Key values replace the rest value of 10 rather than add to it. The middle key of "walk" names no
// x, so x runs straight from 100 to 200 over two seconds.
constexpr const char* kWalker = R"(<skeleton><armature name="walker">
  <bone name="foot" x="10"><copies count="2" delay="0.5"/></bone>
  <animation name="walk" duration="2" fadeIn="0.5" loop="2">
    <track name="foot"><key time="0" x="100"/><key time="1" y="8" ease="in"/><key time="2" x="200"/></track>
  </animation>
  <animation name="drag" timeScale="4"><track name="foot"><key time="1" x="-30"/></track></animation>
</armature></skeleton>)";

class AnimationTest : public testing::Test {
protected:
    // The armature has a single bone, so the pose index is the number of that bone's copy.
    float value(PoseChannel channel, std::size_t copy = 0) const {
        std::vector<Pose> poses;
        animation.computePoses(poses);
        return poses[copy][channel];
    }

    float xAfter(float seconds) {
        animation.advanceTime(seconds);
        return value(PoseChannel::X);
    }

    std::optional<ArmatureEventType> eventAfter(float seconds) {
        const auto event = animation.advanceTime(seconds);
        return event ? std::optional(event->type) : std::nullopt;
    }

    // Must stay above `animation`, which is initialised from it.
    SkeletonData skeleton = readSkeletonXml(kWalker).value();
    Animation animation{skeleton.armatures.front()};
};

TEST(KeyCurveTest, EachEaseLeavesAndReachesItsKeysInItsOwnWay) {
    using enum KeyEase;
    // Time 2 is a quarter of the way from key 1 to key 5, and the ease stands on the key being
    // approached. `In` gives 0.25 squared = 6.25 %.
    const std::pair<KeyEase, float> atQuarter[] = {{Linear, 25},   {In, 6.25f},     {Out, 43.75f}, {InOut, 15.625f},
                                                   {Back, 81.72f}, {Burst, 68.36f}, {Step, 0}};
    for (const auto& [ease, expected] : atQuarter) {
        const KeyCurve curve{PoseChannel::X, {{1, 0}, {5, 100, ease}}};
        EXPECT_EQ(curve.valueAt(0), 0);
        EXPECT_NEAR(curve.valueAt(1), 0, 0.01f);
        EXPECT_NEAR(curve.valueAt(2), expected, 0.01f);
        EXPECT_EQ(curve.valueAt(5), 100);
    }
}

TEST_F(AnimationTest, FadesInWithItsTimeStandingStillAndThenFollowsEachChannelsOwnKeys) {
    EXPECT_EQ(xAfter(1), 10);
    animation.gotoAndPlay("walk");
    // Half of the fade has passed: midway between rest at 10 and the first key at 100 is 55.
    EXPECT_FLOAT_EQ(xAfter(0.25f), 55);
    EXPECT_FLOAT_EQ(xAfter(0.5f), 112.5f);
    // The play is at 0.25 s and the copy is 0.5 s behind, which wraps round to 1.75 s of the two.
    EXPECT_FLOAT_EQ(value(PoseChannel::X, 1), 187.5f) << "the late copy is in the pass before";
    EXPECT_FLOAT_EQ(xAfter(0.25f), 125);
    EXPECT_FLOAT_EQ(value(PoseChannel::Y), 2);
    EXPECT_FLOAT_EQ(value(PoseChannel::X, 1), 100);
}

TEST_F(AnimationTest, CountsItsPassesAndCompletesOnceOnTheLastFrame) {
    animation.gotoAndPlay("walk");
    // The fade takes 0.5 s, so the play stands at 1.9 s, just short of its first full pass.
    EXPECT_EQ(eventAfter(2.4f), std::nullopt);
    EXPECT_EQ(eventAfter(0.2f), ArmatureEventType::LoopComplete);
    EXPECT_EQ(eventAfter(100), ArmatureEventType::Complete);
    EXPECT_EQ(eventAfter(100), std::nullopt);
    EXPECT_EQ(value(PoseChannel::X), 200);

    animation.gotoAndPlay("walk", 0, -1, 0);
    // A loop count of 0 never completes, and one long step reports a single event however many
    // passes it covers.
    EXPECT_EQ(eventAfter(1e6f), ArmatureEventType::LoopComplete);
}

TEST_F(AnimationTest, TakesItsSpeedFromTheDurationAskedForOrElseFromTheData) {
    animation.gotoAndPlay("drag");
    // The data sets no fade, and 0.3 s is what it then takes. A time scale of 4 stretches the pass
    // to 4 s, so one second covers a quarter of the way from 10 to -30.
    EXPECT_NEAR(xAfter(0.3f + 1), 0, 0.001f);
    animation.gotoAndPlay("drag", 0, 0.5f);
    // Even a fade of 0 takes 0.01 s. The duration of 0.5 s replaces the time scale.
    EXPECT_NEAR(xAfter(0.01f + 0.25f), -10, 0.001f);
}

TEST_F(AnimationTest, CrossFadesFromAPlayThatThenNeverCompletes) {
    animation.gotoAndPlay("walk", 0.5f, -1, 1);
    EXPECT_FLOAT_EQ(xAfter(2.3f), 190);
    EXPECT_FALSE(animation.gotoAndPlay("fly"));
    animation.gotoAndPlay("drag", 1);
    EXPECT_EQ(eventAfter(0.5f), std::nullopt);
    // The old play is frozen at 190 and the new one waits at 10, so the middle is 100. Had "walk"
    // run on to 200, this would be 105.
    EXPECT_FLOAT_EQ(value(PoseChannel::X), 100);
    EXPECT_FLOAT_EQ(xAfter(0.5f), 10);
    EXPECT_EQ(eventAfter(4), ArmatureEventType::Complete);
}

} // namespace
} // namespace engine
