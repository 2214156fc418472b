/*
 * Checks labels drawn from a TrueType font, from the size of their text down to single pixels and
 * the glyph atlas behind them. Two tests compare a much used font object with a fresh one, since a
 * glyph must not depend on what was drawn earlier. Others watch the work a frame causes:
 * countGrownForText tells whether a text had to wait for its letters, and takeEditedRows whether
 * the atlas changed. Both carry over from earlier frames, so they are read or emptied before the
 * step that must leave them unchanged.
 */
#include "engine/text/TtfLabel.h"

#include "engine/files/AssetCache.h"
#include "engine/render/Texture.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Utf8.h"
#include "support/Canvas.h"
#include "support/StageRig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class TtfLabelTest : public testing::Test, public StageRig {
protected:
    // The label is centred on the view, so tests can sample pixels around its position.
    Ref<TtfLabel> addLabel(std::string_view text, float size) {
        auto label = root.add<TtfLabel>(text, kFont, size);
        label->setPosition(viewSize().centre());
        return label;
    }
};

TEST_F(TtfLabelTest, ItsSizeFollowsTheTextWithoutAnyDrawing) {
    const auto label = addLabel("Chọn", 20);
    const Size word = label->getContentSize();
    EXPECT_NEAR(word.width, 47, 2);
    EXPECT_NEAR(word.height, 24, 1);

    label->setText("Chọn Chọn");
    // The space between the words makes the line more than twice as wide as one word.
    EXPECT_GT(label->getContentSize().width, 2 * word.width);
    label->setWrapWidth(80);
    // Two words of about 47 and a space do not fit in 80, so the line breaks at the space, which
    // then adds no width.
    EXPECT_EQ(label->getContentSize(), (Size{word.width, 2 * word.height}));
    label->setArea({200, 0});
    // The area's width of 200 takes the place of the wrap width of 80, so both words fit on one
    // line again. Its height of 0 leaves the height to the text.
    EXPECT_EQ(label->getContentSize(), (Size{200, word.height}));
}

TEST_F(TtfLabelTest, ALetterThatTheFontLacksShowsAsABullet) {
    TrueTypeFont font(kFont);
    // Sizes count in 64ths, so 20 * 64 stands for size 20. Outline and shift keep their defaults.
    const auto draw = [&](char32_t letter) { return font.rasterise({.letter = letter, .size = 20 * 64}).coverage; };
    EXPECT_EQ(font.getAdvance(U'😀'), font.getAdvance(U'•'));
    EXPECT_EQ(draw(U'😀'), draw(U'•'));
    // A letter that the font does have must differ, or the equal coverage above would prove
    // nothing.
    EXPECT_NE(draw(U'Д'), draw(U'•'));
}

TEST_F(TtfLabelTest, ALetterComesOutTheSameWhateverWasDrawnBeforeIt) {
    // The tuple holds references into the glyph, so it has to be compared within the expression
    // that made the glyph.
    const auto drawn = [](const GlyphBitmap& glyph) {
        return std::tie(glyph.left, glyph.top, glyph.width, glyph.height, glyph.coverage);
    };
    // Places within a pixel out of order, and sizes and outlines taking turns, against a font that draws only that.
    TrueTypeFont shared(kFont);
    // The sizes 1279 and 1280 differ by a 64th, so a glyph kept for one and wrongly reused for the
    // other would show up here.
    for (const int size : {1279, 1280, 2048})
        for (const int outline : {128, 0, 205})
            for (const char32_t letter : {U'o', U'Д', U'k', U' '})
                for (const int shift : {32, 0, 48, 16}) {
                    const GlyphStyle style{letter, size, outline, shift};
                    // A new font for each style has no earlier drawing that could affect the
                    // result.
                    TrueTypeFont own(kFont);
                    EXPECT_EQ(drawn(shared.rasterise(style)), drawn(own.rasterise(style)))
                        << static_cast<int>(letter) << " " << size << " " << outline << " " << shift;
                }
    // Half a pixel of shift has to change the coverage, which shows that the loops above compare
    // different glyphs.
    EXPECT_NE(shared.rasterise({U'o', 1280, 128, 0}).coverage, shared.rasterise({U'o', 1280, 128, 32}).coverage);
}

TEST_F(TtfLabelTest, LettersGrownAheadOrGrownAgainComeOutTheSame) {
    TrueTypeFont shared(kFont);
    // More sizes kept ready than are kept, so that some are given up and grown again, each with letters grown ahead.
    std::vector<int> sizes;
    // Makes 40 sizes from 960 to 1467, which is about 15 to 23 once divided by 64.
    for (int size = 960; size < 960 + 40 * 13; size += 13)
        sizes.push_back(size);
    // The second round comes back to sizes that the later ones of the first round have pushed out.
    for (int round = 0; round < 2; ++round)
        for (const int size : sizes) {
            shared.keepReady(size, 128, TrueTypeFont::Ahead::Letters);
            for (int letter = 0; letter < 3; ++letter)
                shared.growAhead();
            // Drawing a letter between the growths mixes glyphs made on demand with those made
            // ahead at the same size and outline.
            shared.rasterise({U'o', size, 128, 16});
        }

    // Takes the first, a middle and the last size. The letters include "!" and "~", the two ends
    // of visible ASCII, and a Cyrillic one from beyond it.
    for (const int size : {sizes.front(), sizes[30], sizes.back()})
        for (const char32_t letter : {U'!', U'B', U'o', U'~', U'Д'})
            for (const int shift : {0, 48}) {
                const GlyphStyle style{letter, size, 128, shift};
                TrueTypeFont own(kFont);
                const GlyphBitmap expected = own.rasterise(style);
                const GlyphBitmap drawn = shared.rasterise(style);
                EXPECT_EQ(std::tie(drawn.left, drawn.top, drawn.width, drawn.height, drawn.coverage),
                          std::tie(expected.left, expected.top, expected.width, expected.height, expected.coverage))
                    << static_cast<int>(letter) << " " << size << " " << shift;
            }
}

TEST_F(TtfLabelTest, ALineAtRestHasTheLettersOfItsNextTextGrownInFramesWithTimeToSpare) {
    // The labels have to draw with this same cached font object, or its counter would not see
    // their letters.
    const auto font = cachedAsset<TrueTypeFont>(kFont);
    const auto line = addLabel("", 18);
    line->setOutline(kRed, 2);
    // Replacing the empty first text marks this as a line whose text changes, unlike the caption
    // further down.
    line->setText("Let's try!");
    const auto other = addLabel("", 18);
    // An outline width of its own keeps this label from growing letters that the first line could
    // use.
    other->setOutline(kRed, 3);
    other->setPositionY(100);
    const auto waitsForLettersOf = [&](std::string_view text) {
        // The count is taken just before the text changes, so growth in earlier frames does not
        // matter and a rise belongs to this text alone.
        const int grown = font->countGrownForText();
        line->setText(text);
        stage().render();
        return font->countGrownForText() > grown;
    };

    // Frames that grow letters for their own text are busy enough.
    for (char32_t letter = U'А'; letter <= U'Я'; ++letter) {
        other->setText(encodeUtf8(std::u32string(1, letter)));
        stage().render();
    }
    EXPECT_TRUE(waitsForLettersOf("#1: 42%"));

    // With no text changing, these frames are free to grow letters ahead.
    for (int frame = 0; frame < 120; ++frame)
        stage().render();
    EXPECT_FALSE(waitsForLettersOf("New Best Time: 00:00:17. Click here to continue >>>>>>"));
    EXPECT_FALSE(waitsForLettersOf("Your Time: 00:00:22. New Game ->>>>>>"));

    // A line that has kept its first text is likely to keep it, and its size gets nothing ahead.
    const auto caption = addLabel("Play", 18);
    caption->setOutline(kRed, 4);
    caption->setPositionY(700);
    for (int frame = 0; frame < 120; ++frame)
        stage().render();
    const int grown = font->countGrownForText();
    caption->setText("Quit");
    stage().render();
    // "Quit" has to grow its letters now, despite the 120 idle frames before it.
    EXPECT_GT(font->countGrownForText(), grown);
}

TEST_F(TtfLabelTest, AHiddenLineHasItsLettersInTheAtlasBeforeItShows) {
    // Something visible is needed for the frame to have a batch from which to take the atlas.
    addLabel("Score", 20);
    const auto prompt = root.add();
    prompt->setVisible(false);
    prompt->setScale(0.9f);
    const auto line = prompt->add<TtfLabel>("No Move, you need to use bomb to destroy block", kFont, 20);
    line->setOutline(kRed, 2);
    line->setPosition(viewSize().centre());
    Texture* atlas = stage().render().getBatches().front().material.texture;
    for (int frame = 0; frame < 150; ++frame)
        stage().render();

    // Empties the record of edited rows, so that the next call reports just the frame that first
    // shows the prompt.
    atlas->takeEditedRows();
    prompt->setVisible(true);
    // The line has 37 letters besides its spaces and "Score" has 5. One quad for each would make
    // 42, so more than 70 means that the outlines were drawn as well.
    EXPECT_GT(stage().render().getQuads().size(), 70u);
    EXPECT_EQ(atlas->takeEditedRows().end, 0);

    // Nor do its outlines grow while it pulses, as it takes the step of the size ladder above its own.
    const int grown = cachedAsset<TrueTypeFont>(kFont)->countGrownForText();
    prompt->setScale(1.2f);
    stage().render();
    EXPECT_EQ(cachedAsset<TrueTypeFont>(kFont)->countGrownForText(), grown);
}

TEST_F(TtfLabelTest, TheTintColoursTheLettersAndTheOutlineKeepsItsOwn) {
    const auto label = addLabel("I", 100);
    label->setColor(kGreen);
    label->setOutline(kRed, 6);
    // The label's centre lies on the stem of the "I". Points 10 and 11 away from it are on the
    // outline, and 16 is past it.
    const Vec2 stem = label->getPosition();

    Canvas canvas;
    EXPECT_EQ(canvas.colorAt(stem), kGreen);
    EXPECT_EQ(canvas.colorAt(stem + Vec2{10, 0}), kRed);
    EXPECT_EQ(canvas.colorAt(stem - Vec2{11, 0}), kRed);
    EXPECT_EQ(canvas.colorAt(stem + Vec2{16, 0}), kBlack);
    label->setOpacity(128);
    // Half opacity over black leaves about half of the red, so the outline fades with its label
    // although it ignores the tint.
    EXPECT_NEAR(canvas.colorAt(stem + Vec2{10, 0}).r, 128, 1);
}

TEST_F(TtfLabelTest, EdgesAreOnePixelWideInALargeWindowOnceAScaleHasSettled) {
    stage().setFrameSize({720, 1200});
    // Fitting 480 points to 720 pixels gives 1.5 pixels a point, so y = 400.2 lands near pixel row
    // 600, which therefore crosses the stem.
    stage().setDesignResolution({480, 800}, FitPolicy::FixedWidth);
    const auto label = addLabel("I", 14);
    label->setPosition(240.3f, 400.2f);
    Canvas canvas;
    // Draws a frame at scale 1 first, so that the 4.3 below counts as a change. The frame after
    // the change may still be soft; the one after that is measured.
    canvas.capture();
    label->setScale(4.3f);
    canvas.capture();

    const Image image = canvas.capture();
    int solid = 0;
    int soft = 0;
    for (int x = 0; x < image.width; ++x)
        if (const int level = image.at(x, 600).r; level > 2)
            ++(level > 252 ? solid : soft);
    EXPECT_GE(solid, 11);
    EXPECT_LE(soft, 2);
}

TEST_F(TtfLabelTest, LabelsOfAnyStyleShareOneBatchAndAPulseFindsItsGlyphsAgain) {
    addLabel("Уровень", 14)->setOutline(kRed, 2);
    const auto label = addLabel("1234", 40);
    const auto drawAt = [&](std::initializer_list<float> scales) {
        for (const float scale : scales) {
            label->setScale(scale);
            // An ASSERT leaves just this lambda, which has to return void for it; the test itself
            // goes on.
            ASSERT_EQ(stage().render().getBatches().size(), 1u);
        }
    };
    Texture* atlas = stage().render().getBatches().front().material.texture;
    drawAt({0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.1f, 1.3f, 1.5f});
    // Besides proving that the first scales added glyphs, this empties the record for the check
    // after the second run.
    EXPECT_GT(atlas->takeEditedRows().end, 0);
    // These scales lie between ones already drawn, such as 1.402 between 1.3 and 1.5, and must
    // find their glyphs there rather than add new ones.
    drawAt({1.402f, 1.234f, 0.871f, 0.613f});
    EXPECT_EQ(atlas->takeEditedRows().end, 0);
}

TEST_F(TtfLabelTest, AFullAtlasIsReplacedWithoutSpoilingTheFrameInHand) {
    const auto first = addLabel("I", 100);
    Canvas canvas;
    // A weak pointer watches the first atlas page without keeping it alive, so it can tell when
    // the last owner lets go.
    const std::weak_ptr<Texture> firstPage = stage().render().getBatches().front().material.texture->weak_from_this();

    // Above the first, and a few letters each, since letters out of sight are never drawn.
    const auto fillers = root.add();
    fillers->setPositionY(viewSize().height - 100);
    // Adds 32 labels of three large outlined letters each, all new to the atlas in a single frame.
    for (const float size : {220.0f, 230.0f, 240.0f, 250.0f})
        for (const char* letters : {"ABC", "DEF", "GHJ", "KLM", "NOP", "QRS", "TUV", "WXY"})
            fillers->add<TtfLabel>(letters, kFont, size)->setOutline(kRed, 4);
    // This frame overfills the atlas, yet the first label, whose glyph was on the old page, must
    // still come out right.
    EXPECT_EQ(canvas.colorAt(first->getPosition()), kWhite);

    fillers->removeFromParent();
    EXPECT_EQ(canvas.colorAt(first->getPosition()), kWhite);
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(TtfLabelTest, NewLettersThatAClipCutsOffAreLeftOutAndTheRestLookTheSame) {
    // A wide line that bounces in from five times its size, in a narrow box.
    const Rect box{180, 370, 120, 60};
    const auto clipper = root.add();
    clipper->setContentSize(box.size());
    clipper->setPosition(box.x, box.y);
    const auto label = clipper->add<TtfLabel>("No Move, you need to use bomb to destroy block", kFont, 20);
    label->setOutline(kRed, 2);
    label->setPosition(box.size().centre());
    label->setScale(5);

    Canvas canvas;
    clipper->setClipping(true);
    // The clipped frame has to come first, while the letters are new. After the whole line had
    // been drawn, its glyphs would already be in the atlas.
    const Image clipped = canvas.capture();
    const std::size_t clippedQuads = stage().render().getQuads().size();
    clipper->setClipping(false);
    const Image whole = canvas.capture();
    EXPECT_LT(clippedQuads, stage().render().getQuads().size() / 2);

    const float pixelsPerPoint = static_cast<float>(whole.width) / viewSize().width;
    const auto toPixel = [&](float points) { return static_cast<int>(points * pixelsPerPoint); };
    int differing = 0;
    // Points count up from the bottom and image rows down from the top, hence the flipped row. One
    // pixel is left out along each side, where the clip's edge may round either way. At one pixel
    // a point, y runs from 371 to 428.
    for (int y = toPixel(box.y) + 1; y < toPixel(box.top()) - 1; ++y)
        for (int x = toPixel(box.x) + 1; x < toPixel(box.right()) - 1; ++x)
            differing += whole.at(x, whole.height - 1 - y) != clipped.at(x, clipped.height - 1 - y);
    EXPECT_EQ(differing, 0);
}

TEST_F(TtfLabelTest, OddTextsAndScalesAreHarmlessAndBadFontsAreReported) {
    // Mixes invalid UTF-8 bytes, a Chinese character, an emoji and a tab.
    const auto label = addLabel("\xff\xfe 漢 \U0001F600\t", 20);
    for (const float scale : {0.0f, -1.0f, 1e6f}) {
        label->setScale(scale);
        // Letters of no size cover nothing.
        EXPECT_EQ(stage().render().getQuads().empty(), scale == 0) << scale;
    }
    // The label has to go, or its quads would spoil the check below that bad fonts draw nothing.
    label->removeFromParent();

    const std::string damaged = folder.write("damaged.ttf", "not a font");
    root.add<TtfLabel>("a", "absent.ttf", 20);
    root.add<TtfLabel>("a", damaged, 20);
    EXPECT_TRUE(stage().render().getQuads().empty());
    // The match is exact, so the emoji that kFont lacks is not reported, unlike a letter missing
    // from a bitmap font.
    EXPECT_THAT(files().getMissing(), testing::UnorderedElementsAre("absent.ttf", damaged));
}

} // namespace
} // namespace engine
