/*
 * Tests how screens and their buttons share out touches and the Back key, and how buttons, images
 * and labels settle on place and size. The fixture opens Sheets, screens whose buttons all lie on
 * one spot. A Sheet writes what it hears into the fixture's list, a button's id on release and the
 * negated first id for Back, and the tests compare that list after driving the player.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "support/Player.h"
#include "ui/LabelBM.h"

#include <gmock/gmock.h>

using namespace kavrin;
using testing::ElementsAre;

namespace {

constexpr Vec2 kLeft{100, 400};
constexpr Vec2 kRight{300, 400};

/// Has the given buttons on one place, and writes down what it hears.
class Sheet : public BaseGUI {
public:
    Sheet(std::vector<int> buttonIds, Vec2 buttonPlace, std::vector<int>& log)
        : ids(std::move(buttonIds)), place(buttonPlace), heard(log) {}

private:
    void initGUI() override {
        enableBackKey();
        for (const int id : ids)
            addButton(id, "btnOk.png", From::Sheet)->setPosition(place);
    }
    void onButtonRelease(int id, const Touch& /*touch*/) override { heard.push_back(id); }
    void onBackKey() override {
        // Needs at least one button, since front() of an empty vector is undefined.
        heard.push_back(-ids.front());
        GUIManager::getInstance().removeFromListGui(*this);
    }

    std::vector<int> ids;
    Vec2 place;
    std::vector<int>& heard;
};

class ScreenBase : public testing::Test {
protected:
    // Runs after the members are built, so it also clears away whatever the launch of player
    // opened.
    ScreenBase() { GUIManager::getInstance().removeAllGui(); }

    Sheet& open(std::vector<int> ids, Vec2 place, bool dim) {
        Sheet& sheet = *sheets.emplace_back(make<Sheet>(std::move(ids), place, heard));
        GUIManager::getInstance().showGui(sheet, nullptr, dim);
        return sheet;
    }

    // Members are destroyed from the last to the first: the player goes first, then the sheets,
    // and last the list they write to.
    std::vector<int> heard;
    std::vector<Ref<Sheet>> sheets;
    Player player;
};

TEST_F(ScreenBase, TheHighestIdThatCanBeTouchedTakesTheTouch) {
    const Sheet& sheet = open({3, 7, 5}, kLeft, true);
    player.tap(kLeft);
    sheet.getButton(7)->setVisible(false);
    player.tap(kLeft);
    sheet.getButton(5)->setEnable(false);
    player.tap(kLeft);
    // Ends off the button, so it adds nothing: the list stays at 7, 5, 3.
    player.drag(kLeft, kRight);
    EXPECT_THAT(heard, ElementsAre(7, 5, 3));
}

TEST_F(ScreenBase, OnlyAnUndimmedScreenWithButtonsLetsTouchesThrough) {
    open({1}, kLeft, true);
    Sheet& cover = open({2}, kRight, false);
    player.tap(kLeft);
    EXPECT_THAT(heard, ElementsAre(1));

    // Now dimmed, the same screen stops the tap; after it an undimmed screen without buttons does
    // so too.
    cover.showGUI(nullptr, true);
    player.tap(kLeft);
    cover.hideGUI();
    open({}, kRight, false);
    player.tap(kLeft);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ScreenBase, AButtonHeldWhileAnotherScreenOpensIsNotReleased) {
    open({1}, kLeft, true);
    player.press(kLeft);
    open({2}, kRight, true);
    player.release();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ScreenBase, BackReachesOnlyTheTopScreenAndOnlyOnceAFrame) {
    open({1}, kLeft, true);
    open({2}, kLeft, true);
    stage().getInput().releaseKey(engine::Key::Back);
    // No frame passes between the two, so the second is ignored; otherwise sheet 1 would add -1
    // here.
    stage().getInput().releaseKey(engine::Key::Back);
    EXPECT_THAT(heard, ElementsAre(-2));
    player.pressBack();
    EXPECT_THAT(heard, ElementsAre(-2, -1));
}

TEST_F(ScreenBase, AButtonEndsAtItsPlaceAndSizeHoweverItIsInterrupted) {
    Sheet& sheet = open({1}, kLeft, true);
    GameImage& image = sheet.getButton(1)->getImage();
    BaseGUI::moveHorizontal(image, kLeft.x, 400, 0);
    player.wait(0.3f);
    // Pressed while it is still moving: the move ends at the button's place all the same, and the
    // held button is drawn at 0.9 of its size.
    player.press(image.getPosition());
    player.wait(0.5f);
    EXPECT_EQ(image.getPosition(), kLeft);
    EXPECT_EQ(image.getOpacity(), 255);
    EXPECT_FLOAT_EQ(image.getScale(), 0.9f);

    sheet.showGUI(nullptr, true);
    // The press does not survive showGUI, so this release is not heard.
    player.release();
    EXPECT_EQ(image.getScale(), 1);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ScreenBase, ANewChainCancelsTheLast) {
    Sheet& sheet = open({1}, kLeft, true);
    // Due before the other, yet it never runs, because the second runAction replaces it.
    sheet.runAction(after(0.1f, [this] { heard.push_back(1); }));
    sheet.runAction(after(0.2f, [this] { heard.push_back(2); }));
    player.wait(1);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(ScreenBase, AResizedImageIsHitOverItsDrawnArea) {
    GameImage image("btnOk.png", From::Sheet);
    image.setWidth(60);
    EXPECT_EQ(image.getWidth(), 120);
    // The image is drawn 60 wide around 0, so its edge lies at 30, although getWidth still gives
    // 120.
    EXPECT_TRUE(image.containsTouchLocation({0, {30, 0}, {}, {}}));
    EXPECT_FALSE(image.containsTouchLocation({0, {31, 0}, {}, {}}));
}

TEST(FontChoice, FollowsTheKindOfTextAndTheView) {
    // A wish for 10 gets 20, one for 25, halfway between two fonts, gets the larger, and one for
    // 90 gets 80.
    for (const auto& [wanted, size] : {std::pair{10.0f, 20}, {20.5f, 20}, {25, 30}, {31.25f, 30}, {50, 50}, {90, 80}})
        EXPECT_EQ(LabelBM::getFontConfig("bold", wanted).size, size) << wanted;

    const std::tuple<Size, FontType, const char*> cases[] = {{{480, 800}, FontType::Normal60, "fonts/normal/20.fnt"},
                                                             {{480, 800}, FontType::Bold80, "fonts/bold/30.fnt"},
                                                             {{600, 800}, FontType::Outline60, "fonts/outline/30.fnt"}};
    for (const auto& [window, type, file] : cases) {
        const Player player({.window = window});
        EXPECT_EQ(LabelBM::getFontItem(type).fntFile, file);
    }
}

} // namespace
