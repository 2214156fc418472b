/*
 * Lays out and draws labels from a two-letter font that the fixture writes beside a picture with
 * one colour for each letter. Sampled pixels show which glyph landed where, while content sizes,
 * the quad count and the list of missing names show what a gap leaves behind.
 */
#include "engine/text/BitmapLabel.h"

#include "support/Canvas.h"
#include "support/StageRig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class BitmapLabelTest : public testing::Test, public StageRig {
protected:
    BitmapLabelTest() { writePicture("two colours.png", 40, 20, kRed, kGreen); }

    /// A red "a" at the top of the line and a green "b" at its bottom.
    const std::string font =
        folder.write("font.fnt", "common lineHeight=40 base=30\r\n"
                                 "page id=0 file=\"two colours.png\"\r\n"
                                 "char id=97 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=30.5\r\n"
                                 "char id=98 x=20 y=0 width=20 height=20 xoffset=10 yoffset=20 xadvance=30\r\n");
};

TEST_F(BitmapLabelTest, DrawsEachGlyphAtItsOffsets) {
    const auto label = root.add<BitmapLabel>("ab", font);
    label->setAnchorPoint({0, 0});
    EXPECT_EQ(label->getContentSize(), (Size{60.5f, 40}));

    Canvas canvas;
    EXPECT_EQ(canvas.colorAt({10, 30}), kRed);
    EXPECT_EQ(canvas.colorAt({10, 10}), kBlack);
    // The advance of 30.5 and the offset of 10 put "b" at 40.5 to 60.5, so x = 37 falls in the gap
    // before it.
    EXPECT_EQ(canvas.colorAt({37, 10}), kBlack);
    EXPECT_EQ(canvas.colorAt({55, 10}), kGreen);
}

TEST_F(BitmapLabelTest, ReportsAMissingLetterOrFont) {
    EXPECT_EQ(root.add<BitmapLabel>("b?", font)->getContentSize().width, 30);
    root.add<BitmapLabel>("b", "absent.fnt");
    // The single quad is the "b" of the first label: neither the unknown "?" nor the absent font
    // draws anything.
    EXPECT_EQ(stage().render().getQuads().size(), 1u);
    EXPECT_THAT(files().getMissing(), testing::UnorderedElementsAre("U+003F of " + font, "absent.fnt"));
}

} // namespace
} // namespace engine
