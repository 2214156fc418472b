/*
 * Nodes are put on the stage, drawn to a canvas, and single pixels are read back. Canvas positions
 * are in points with y going up, while picture rows run downwards at two pixels to the point.
 * Every picture is written to a temporary folder, so a test can replace or damage one between two
 * drawings.
 */
#include "engine/files/Files.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Stage.h"
#include "support/Canvas.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public testing::Test {
protected:
    /// "tile.png" is 30 points square and red, but for its green top left ninth.
    Drawing() {
        Image tile = Image::filled(60, 60, kRed);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                tile.at(x, y) = kGreen;
        tile.savePng(assets.pathOf("tile.png"));
        files().setAssetFolder(assets.getPath());
    }

    static Ref<ColorLayer> addSquare(Node& parent, Color color, float side, int z = 0) {
        auto square = parent.add<ColorLayer>(color);
        square->setContentSize({side, side});
        square->setZOrder(z);
        return square;
    }

    TempFolder assets;
    Canvas canvas;
    Node& root = stage().getRoot();
};

TEST_F(Drawing, FollowsZOrderThenArrivalAndSkipsWhatIsHidden) {
    const auto parent = addSquare(root, kRed, 30);
    addSquare(*parent, kWhite, 10, 1);
    addSquare(*parent, kBlack, 20);
    addSquare(*parent, kGreen, 20);
    addSquare(*parent, kBlue, 40, -1);
    // `getParent` leads back to the outer square, so hiding it must hide the inner one as well.
    // Either would otherwise paint all four points white.
    addSquare(*addSquare(root, kWhite, 40), kWhite, 40)->getParent()->setVisible(false);
    // From here on: z 1 is on top, the later of two equals covers the earlier, the parent covers
    // its child at z -1, and that child shows where it sticks out.
    EXPECT_EQ(canvas.colorAt({5, 5}), kWhite);
    EXPECT_EQ(canvas.colorAt({15, 15}), kGreen);
    EXPECT_EQ(canvas.colorAt({25, 25}), kRed);
    EXPECT_EQ(canvas.colorAt({35, 35}), kBlue);
}

TEST_F(Drawing, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    const auto parent = root.add();
    // 51 of 255 is a fifth, so white over black becomes 51 once the opacity is passed on.
    parent->setOpacity(51);
    parent->setColor(kRed);
    addSquare(*parent, kWhite, 10);
    EXPECT_EQ(canvas.colorAt({5, 5}), kWhite);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(canvas.colorAt({5, 5}), (Color{51, 51, 51}));
    parent->setCascadeColor(true);
    EXPECT_EQ(canvas.colorAt({5, 5}), (Color{51, 0, 0}));
}

TEST_F(Drawing, ClipsNest) {
    const auto outer = addSquare(root, kRed, 20);
    const auto inner = addSquare(*outer, kBlue, 20);
    inner->setPosition(10, 10);
    outer->setClipping(true);
    inner->setClipping(true);
    // The green square covers all three points, so the colours show the clips alone. Only 10 to
    // 20, where both areas overlap, may be green, and {25, 25} is inside the inner area but
    // outside the outer.
    addSquare(*inner, kGreen, 100)->setPosition(-50, -50);
    EXPECT_EQ(canvas.colorAt({5, 5}), kRed);
    EXPECT_EQ(canvas.colorAt({15, 15}), kGreen);
    EXPECT_EQ(canvas.colorAt({25, 25}), kBlack);
}

TEST_F(Drawing, ASpriteStandsUprightAndTakesItsBlendAndShader) {
    addSquare(root, kBlue, 100);
    const auto sprite = root.add<Sprite>("tile.png");
    // A sprite is placed by its centre, so it covers 0 to 30, and the picture's top left corner is
    // at the high end of y.
    sprite->setPosition(15, 15);
    EXPECT_EQ(canvas.colorAt({5, 25}), kGreen);
    EXPECT_EQ(canvas.colorAt({5, 5}), kRed);

    sprite->setBlend(kBlendAdditive);
    EXPECT_EQ(canvas.colorAt({5, 5}), (Color{255, 0, 255}));

    assets.write("flat.fsh", "precision mediump float; uniform vec4 u_flat; void main() { gl_FragColor = u_flat; }");
    sprite->setShading(make<Shading>(Shading{shaders().load("flat", "", "flat.fsh"), {{"u_flat", {0, 1, 0, 1}}}}));
    // The shader's green is still added to the blue below, so a new shader leaves the blend as it
    // was.
    EXPECT_EQ(canvas.colorAt({5, 5}), (Color{0, 255, 255}));
}

TEST_F(Drawing, ASheetFrameMayBeTurnedAndTrimmed) {
    assets.write("tile.plist", R"(<plist><dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
        <key>frames</key><dict><key>bar</key><dict>
            <key>frame</key><string>{{0,0},{20,10}}</string><key>rotated</key><true/>
            <key>offset</key><string>{10,-5}</string><key>sourceSize</key><string>{40,20}</string>
        </dict></dict></dict></plist>)");
    spriteSheets().load("tile.plist");
    // The bar is 20 by 10 but lies on its side in the sheet, so its green upper half is shown on
    // the left. In its untrimmed 40 by 20 the centre moves from {20, 10} to {30, 5}, which leaves
    // the bar on x 20 to 40 and y 0 to 10.
    root.add<Sprite>(sheetFrame("bar"))->setAnchorPoint({0, 0});
    EXPECT_EQ(canvas.colorAt({15, 5}), kBlack);
    EXPECT_EQ(canvas.colorAt({25, 5}), kGreen);
    EXPECT_EQ(canvas.colorAt({35, 5}), kRed);
    EXPECT_EQ(canvas.colorAt({25, 15}), kBlack);
}

TEST_F(Drawing, AShrunkPictureShowsTheMeanOfItsPixels) {
    Image stripes = Image::filled(63, 41, {200, 0, 100});
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; x += 4)
            stripes.at(x, y) = {0, 240, 20};
    stripes.savePng(assets.pathOf("stripes.png"));
    const auto sprite = root.add<Sprite>("stripes.png");
    sprite->setPosition(50, 50);
    sprite->setScale(0.25f);
    // One column in four differs: red is 200 * 3/4 = 150 and green 240 / 4 = 60. Picking single
    // pixels would give one of the two colours instead of the mix.
    EXPECT_EQ(canvas.colorAt({50, 50}), (Color{150, 60, 80}));
}

TEST_F(Drawing, APictureOutOfSightGivesWayToOthersAndIsReadAgain) {
    constexpr int kSide = 1024;
    const auto tile = root.add<Sprite>("tile.png");
    EXPECT_EQ(canvas.colorAt({5, 5}), kRed);
    // Only the file changes here. The loaded picture stays red until it is dropped, so blue
    // further down proves a second reading.
    Image::filled(60, 60, kBlue).savePng(assets.pathOf("tile.png"));

    tile->setVisible(false);
    Image::filled(kSide, kSide, kGreen).savePng(assets.pathOf("large.png"));
    // Each copy has a name of its own and so takes its own memory. The loop runs until their sum
    // is above the budget.
    for (std::size_t bytes = 0; bytes <= Gpu::kPictureBudget; bytes += sizeof(Color) * kSide * kSide)
        root.add<Sprite>(assets.write(std::to_string(bytes) + ".png", assets.read("large.png")));
    EXPECT_EQ(canvas.colorAt({5, 5}), kGreen);

    tile->setVisible(true);
    tile->setZOrder(1);
    EXPECT_EQ(canvas.colorAt({5, 5}), kBlue);
    EXPECT_EQ(canvas.colorAt({50, 50}), kGreen) << "what is in sight stays, even beyond the budget";
}

TEST_F(Drawing, ANineSliceKeepsItsCapsUntilTheyDoNotFit) {
    const auto panel = root.add<NineSlice>("tile.png");
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({300, 12});
    // The caps are 10 points square. Two of them do not fit into a height of 12, so each shrinks
    // to 6, while the width stays 10. Had both sides shrunk, x = 7 would be red.
    EXPECT_EQ(canvas.colorAt({7, 9}), kGreen);
    EXPECT_EQ(canvas.colorAt({60, 9}), kRed);
    EXPECT_EQ(canvas.colorAt({7, 3}), kRed);
}

TEST_F(Drawing, FlushesOnlyOnAChangeOfMaterialOrAFullBuffer) {
    for (std::size_t i = 0; i < Renderer::kQuadsPerBatch; ++i)
        root.add<Sprite>("tile.png")->setPosition(-50, 0);
    EXPECT_EQ(stage().render().getBatches().size(), 1);
    root.add<Sprite>("tile.png");
    EXPECT_EQ(canvas.colorAt({5, 5}), kRed);
    root.add<Sprite>("tile.png")->setBlend(kBlendAdditive);
    // One full batch, one for the sprite beyond it, and one for the additive sprite.
    EXPECT_EQ(stage().render().getBatches().size(), 3);
}

TEST_F(Drawing, WhatIsMissingIsReportedAndDrawsNothing) {
    // The signature and header of a PNG take 33 bytes, so this file begins like a valid picture
    // but has no complete pixel data.
    assets.write("cut.png", assets.read("tile.png").substr(0, 40));
    root.add<Sprite>("cut.png");
    root.add<NineSlice>("none.png")->setContentSize({50, 50});
    root.add<Sprite>(sheetFrame("none"));
    EXPECT_EQ(canvas.colorAt({5, 5}), kBlack);
    EXPECT_THAT(files().getMissing(), testing::ElementsAre("cut.png", "none.png", "sheet frame none"));
}

} // namespace
