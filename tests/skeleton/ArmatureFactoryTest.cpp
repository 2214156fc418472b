/*
 * Checks how skeletons and atlases are read, named, combined and reported when they fail. Sheets
 * are generated by sheetOf or written as short text into the fixture's folder, then loaded through
 * the factory or, for the sheet formats, straight through the plist parser. Data stays registered
 * under a name, and nodes are built from those names, so the order of loads within a test matters.
 */
#include "ArmatureAssets.h"
#include "skeleton/PlistDataParser.h"

#include <fmt/core.h>

namespace kavrin {
namespace {

using ArmatureFactoryTest = ArmatureAssets;

// Builds a sheet with the single frame "a.b.png". Without a format the metadata is left out
// altogether, and all values of the frame are written as strings, numbers and "true" included.
std::string sheetOf(std::optional<int> format, const std::map<std::string, std::string>& frame) {
    std::string text = "<plist><dict><key>frames</key><dict><key>a.b.png</key><dict>";
    for (const auto& [key, value] : frame)
        text += fmt::format("<key>{}</key><string>{}</string>", key, value);
    text += "</dict></dict>";
    if (format)
        text += fmt::format("<key>metadata</key><dict><key>format</key><integer>{}</integer></dict>", *format);
    return text + "</dict></plist>";
}

TEST_F(ArmatureFactoryTest, ReadsEverySheetFormat) {
    const std::map<std::string, std::string> zero{
        {"x", "10"},      {"y", "20"},       {"width", "40"},          {"height", "30"},
        {"offsetX", "2"}, {"offsetY", "-1"}, {"originalWidth", "-50"}, {"originalHeight", "35"}};
    const std::map<std::string, std::string> two{
        {"frame", "{{10,20},{30,40}}"}, {"offset", "{2,-1}"}, {"sourceSize", "{50,60}"}, {"rotated", "true"}};
    const std::map<std::string, std::string> three{{"textureRect", "{{10,20},{40,30}}"},
                                                   {"spriteOffset", "{2,-1}"},
                                                   {"spriteSourceSize", "{50,60}"},
                                                   {"textureRotated", "true"}};
    // The frame's x is the offset less half the trimmed width, and its y is the negated offset
    // less half the trimmed height: for 30 by 40 out of 50 by 60 with offset (2, -1), 2 - 10 = -8
    // and 1 - 10 = -9. In the first case the trimmed height is an odd 5 and y comes out whole, as
    // -1; the original width of -50 counts as 50. Format 1 ignores "rotated", format 2 swaps the
    // region's sides for it, and format 3 gives them already swapped. An unknown format keeps only
    // the name.
    const std::pair<std::string, TextureData> cases[] = {
        {sheetOf({}, zero), {"a.b", false, {10, 20, 40, 30}, Rect{-3, -1, 50, 35}}},
        {sheetOf(1, two), {"a.b", false, {10, 20, 30, 40}, Rect{-8, -9, 50, 60}}},
        {sheetOf(2, two), {"a.b", true, {10, 20, 40, 30}, Rect{-8, -9, 50, 60}}},
        {sheetOf(3, three), {"a.b", true, {10, 20, 40, 30}, Rect{-8, -9, 50, 60}}},
        {sheetOf(7, two), {"a.b", false, {}, std::nullopt}},
    };
    for (const auto& [sheet, expected] : cases) {
        SCOPED_TRACE(sheet);
        folder.write("sheet.plist", sheet);
        const TextureData texture = PlistDataParser::parseTextureAtlasFile("sheet.plist").textures.at(0);
        EXPECT_EQ(texture.name, expected.name);
        EXPECT_EQ(texture.rotated, expected.rotated);
        EXPECT_EQ(texture.region, expected.region);
        EXPECT_EQ(texture.frame, expected.frame);
    }
}

TEST_F(ArmatureFactoryTest, ANameKeepsWhatWasLoadedFirst) {
    loadToy();
    // Neither "other" file exists. As nothing is reported missing below, a taken name must be
    // answered without opening the file.
    EXPECT_EQ(factory.loadSkeletonData("other.xml", "toy"), factory.getSkeletonData("toy"));
    EXPECT_EQ(factory.loadTextureAtlas("other.plist", "toy", "other.png")->getData().imagePath, "toy/white.png");
    factory.refreshAllTextureAtlasTexture();
    EXPECT_TRUE(files().getMissing().empty());

    EXPECT_TRUE(factory.hasSkeleton("toy") && factory.hasSkeleton("toy", "wheel"));
    EXPECT_TRUE(factory.hasSkeleton("toy", "wheel", "roll"));
    // "wheel" is an armature within the data "toy", not the name of any loaded data.
    EXPECT_FALSE(factory.hasSkeleton("wheel") || factory.hasSkeleton("toy", "kite"));
    EXPECT_FALSE(factory.hasSkeleton("toy", "wheel", "run"));
}

TEST_F(ArmatureFactoryTest, TheExtensionChoosesTheReaderAndTheImage) {
    for (const char* name : {"a.plist", "a.PLIST", "a.Plist"})
        folder.write(name, sheetOf(2, {}));
    EXPECT_EQ(factory.loadTextureAtlas("a.plist", "1")->getData().imagePath, "a.png");
    EXPECT_EQ(factory.loadTextureAtlas("a.PLIST", "2", "b.png")->getData().imagePath, "b.png");
    // The extension counts in all lower or all upper case; a mixed one has no reader and gives
    // null. An absent plist, by contrast, still gives an atlas, with no textures.
    EXPECT_EQ(factory.loadTextureAtlas("a.Plist", "3"), nullptr);
    EXPECT_TRUE(factory.loadTextureAtlas("absent.plist", "4")->getData().textures.empty());
}

TEST_F(ArmatureFactoryTest, AnArmatureCanBorrowAnAtlasASkinAndAnimations) {
    loadToy();
    folder.write("other.atlas", "toy/white.png\nbox 0 0 7 9\n");
    factory.loadTextureAtlas("other.atlas", "other");
    EXPECT_EQ(shownBy(*factory.buildArmatureNode("wheel", "other"), "rim").getContentSize(), (Size{7, 9}));

    // The pictures come from the skin "big" and the animations from "dancer". The key of "hop"
    // sets only y, so x stays at the 5 of toy's own bone while y becomes 70.
    const auto node = factory.buildArmatureNode("toy", "big", "dancer", "toy", "toy");
    node->gotoAndPlay("hop");
    node->advanceTime(0.5f);
    const SlotSprite& body = shownBy(*node, "color_body");
    EXPECT_EQ(body.getPosition(), (Vec2{5, 70}));
    EXPECT_EQ(body.getContentSize(), (Size{100, 60}));
    // The parser's sum in reverse, for an 80 by 40 region in a 100 by 60 frame at (3, 4): 3 + 10 =
    // 13 and -(4 + 10) = -14.
    EXPECT_EQ(body.getPicture().offset, (Vec2{13, -14}));
}

TEST_F(ArmatureFactoryTest, BadFilesAreReportedAndGiveHarmlessNodesThatDrawNothing) {
    folder.write("cut.xml", folder.read("toy.xml").substr(0, 300));
    EXPECT_EQ(factory.loadSkeletonData("cut.xml", "toy"), nullptr);
    const auto empty = factory.buildArmatureNode("toy");
    // An empty node must not report an end, even though the tick below outlasts "wave".
    empty->setCompleteListener([](ArmatureNode&) { ADD_FAILURE(); });

    // The failed load must not have taken the name "toy", or this one would be answered with null.
    EXPECT_NE(factory.loadSkeletonData("toy.xml", "toy"), nullptr);
    EXPECT_EQ(factory.loadTextureAtlas("cut.xml", "toy"), nullptr);
    for (const auto& node : {empty, factory.buildArmatureNode("toy")}) {
        stage().runScene(node);
        node->gotoAndPlay("wave");
        node->setBaseColor(kBlack);
        stage().tick(5);
        EXPECT_TRUE(stage().render().getQuads().empty());
    }
    EXPECT_EQ(empty->getBoundingBox(), Rect{});
    // The whole set is compared, so any further report fails the test. A file that exists but
    // can't be parsed is listed too.
    EXPECT_EQ(files().getMissing(), (std::set<std::string>{"cut.xml", "armature toy", "armature picture box"}));
}

} // namespace
} // namespace kavrin
