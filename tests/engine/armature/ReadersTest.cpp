/*
 * Small skeletons and atlases are fed to the readers as text, and the data that comes out is
 * compared in the program's units. Both notations of each format must give the same result, and
 * input that is broken, contradictory or far too large must give an empty result instead of
 * partial data.
 */
#include "engine/armature/AtlasReader.h"
#include "engine/armature/SkeletonReader.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

std::string skeletonOf(std::string_view parts) {
    return fmt::format("<skeleton><armature name='a'>{}</armature></skeleton>", parts);
}

TEST(SkeletonReaderTest, ReadsTheSameTreeFromXmlAndFromJson) {
    const auto xml = readSkeletonXml(skeletonOf(R"(<bone name="root"/>
        <bone name="hand" parent="root" x="1.5" image="glove" pivotX="3" blend="screen" color="#ff0033"/>
        <animation name="wave" loop="0"><track name="hand"><key time="1" y="4" ease="back"/></track></animation>)"),
                                     2);
    // A lone element may stand as an object where several would form an array, as `armature`,
    // `animation`, `track` and `key` do here.
    const auto json = readSkeletonJson(R"({"armature": {"name": "a", "bone": [{"name": "root"},
        {"name": "hand", "parent": "root", "x": 1.5, "image": "glove", "pivotX": 3, "blend": "screen",
         "color": "#ff0033"}], "animation": {"name": "wave", "loop": 0,
         "track": {"name": "hand", "key": {"time": 1, "y": 4, "ease": "back"}}}}})",
                                       2);
    // The scale of 2 multiplies lengths only: x becomes 1.5 * 2 = 3 and the pivot 3 * 2 = 6, while
    // the blue of 0x33 is 51 / 255 = 0.2.
    for (const auto& skeleton : {xml, json}) {
        const ArmatureData& armature = skeleton.value().armatures.at(0);
        EXPECT_EQ(armature.bones.at(1).parent, 0u);
        EXPECT_EQ(armature.restPoses.at(1)[PoseChannel::X], 3);
        EXPECT_FLOAT_EQ(armature.restPoses.at(1)[PoseChannel::Blue], 0.2f);
        EXPECT_EQ(armature.slots.at(0).blendMode, SlotBlendMode::Screen);
        // Only "hand" has an image, so the first slot belongs to the second bone.
        EXPECT_EQ(armature.slots.at(0).displays.at(0).pivot, (Vec2{6, 0}));
        EXPECT_EQ(armature.animations.at(0).playTimes, 0);
        // The file's only key comes second in its curve, because the curve already holds a key
        // before it.
        const Keyframe key = armature.animations.at(0).tracks.at(0).curves.at(0).keys.at(1);
        EXPECT_EQ(key.value, 8);
        EXPECT_EQ(key.ease, KeyEase::Back);
    }
}

// Each entry breaks one rule: a parent or child that leads back to itself, a name that is missing,
// doubled or unknown, a number or word that cannot be used, a count or duration out of range, or
// keys out of order. The child named 'a' is the enclosing armature itself, as `skeletonOf` gives
// it that name.
TEST(SkeletonReaderTest, RefusesWhatCouldNotBeBuiltOrPlayed) {
    for (const char* parts : {
             "<bone name='b' parent='b'/>",
             "<bone name='b' parent='c'/><bone name='c' parent='b'/>",
             "<bone name='b'><child name='a'/></bone>",
             "<bone name='b'/><bone name='b'/>",
             "<bone/>",
             "<slot name='s' bone='none'/>",
             "<bone name='b' x='nan'/>",
             "<bone name='b' x='1e30'/>",
             "<bone name='b' x='3px'/>",
             "<bone name='b' color='red'/>",
             "<bone name='b' image='i' blend='stir'/>",
             "<bone name='b'><copies count='999999'/></bone>",
             "<animation name='run' duration='0'/>",
             "<animation name='run'><track name='none'/></animation>",
             "<bone name='b'/><animation name='run'><track name='b'><key time='2' x='1'/><key time='1' x='1'/></track>"
             "</animation>",
         })
        EXPECT_FALSE(readSkeletonXml(skeletonOf(parts))) << parts;

    const std::string whole = skeletonOf("<bone name='b'/>");
    // Eleven characters are the length of the closing skeleton tag, so the last text is complete
    // but for its end.
    for (const std::string& text : {std::string(), std::string("<skeleton/>"), whole.substr(0, whole.size() - 11)})
        EXPECT_FALSE(readSkeletonXml(text)) << text;
    // The long run of brackets checks that deep nesting is refused as an error and does not
    // exhaust the stack.
    for (const std::string& text : {std::string("{\"armature\": {"), std::string("[]"), std::string(100'000, '[')})
        EXPECT_FALSE(readSkeletonJson(text));
}

TEST(SkeletonReaderTest, RefusesArmaturesThatMultiplyWithoutBound) {
    std::string text = "<skeleton><armature name='0'/>";
    // Each armature is small and valid alone, but holds ten copies of the one before. Level 8
    // would need 10^8 instances of armature '0', so a limit on each count by itself would not
    // catch it.
    for (int level = 1; level < 9; ++level)
        text +=
            fmt::format("<armature name='{}'><bone name='b'><child name='{}'/><copies count='10'/></bone></armature>",
                        level, level - 1);
    EXPECT_FALSE(readSkeletonXml(text + "</skeleton>"));
}

TEST(AtlasReaderTest, ReadsBothSpellingsInPointsAndRefusesBrokenOnes) {
    const auto xml = readAtlasXml(R"(<atlas image="a.png"><texture name="cup" x="2" y="4" width="6" height="8"
        rotated="true"><frame x="-2" width="20" height="10"/></texture></atlas>)",
                                  2);
    // Here the scale divides, from pixels to points: 2 4 6 8 becomes 1 2 3 4. The plain text form
    // has no turning or frame, so those are checked for XML alone.
    for (const auto& atlas : {xml, readAtlasText("a.png\ncup 2 4 6 8\n", 2)}) {
        EXPECT_EQ(atlas.value().imagePath, "a.png");
        EXPECT_EQ(atlas.value().textures.at(0).name, "cup");
        EXPECT_EQ(atlas.value().textures.at(0).region, (Rect{1, 2, 3, 4}));
    }
    EXPECT_TRUE(xml.value().textures.at(0).rotated);
    EXPECT_EQ(xml.value().textures.at(0).frame, (Rect{-1, 0, 10, 5}));

    for (const char* text : {"", "<atlas/>", "<atlas image='a'><texture name='b' width='-1'/></atlas>", "<atlas ima"})
        EXPECT_FALSE(readAtlasXml(text)) << text;
    // The second text stops before width and height, and the third has a word where a number
    // belongs.
    for (const char* text : {"", "a.png\ncup 2 4", "a.png\ncup 2 4 six 8"})
        EXPECT_FALSE(readAtlasText(text)) << text;
}

} // namespace
} // namespace engine
